/*
 * Drives a component's life through its callbacks. Changes of state end in Refresh, which compares
 * what should be live with what was and calls OnCreate, OnEnable or OnDisable to match. Routines
 * and delayed calls are kept in separate lists, so stopping one kind leaves the other running.
 */
#include "engine/scene/component.h"

#include "engine/async/scheduler.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace dorvent::engine {
namespace {

Routine CallLater(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

void StopAll(std::vector<TaskHandle>& tasks) {
  // The list is emptied before the first Stop, so nothing that a Stop sets off can disturb the
  // loop.
  for (const TaskHandle& task : std::exchange(tasks, {})) {
    task.Stop();
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) Refresh();
}

void Component::DestroyComponent() {
  Shared<World>().DestroyLater(*this);
}

void Component::DestroyComponentNow() {
  Shared<World>().DestroyNow(*this);
}

TaskHandle Component::StartRoutine(Routine routine) {
  if (!alive() || !object_->active()) return {};
  return Shared<Scheduler>().Start(*this, std::move(routine), routines_);
}

void Component::StopAllRoutines() {
  StopAll(routines_);
}

TaskHandle Component::CallAfter(float seconds, Action action) {
  if (!alive()) return {};
  return Shared<Scheduler>().Start(*this, CallLater(seconds, std::move(action)), delayedCalls_);
}

void Component::CancelDelayedCalls() {
  StopAll(delayedCalls_);
}

void Component::WatchMoves() {
  object_->watchedForMoves_ = true;
}

void Component::Refresh() {
  if (held_) return;
  if (!created_ && !dying_ && object_->active()) {
    created_ = true;
    // A SetEnabled from within OnCreate comes back into Refresh; this flag keeps it from going
    // live early, and the check below then uses the final state.
    creating_ = true;
    Guarded(*this, [this] { OnCreate(); });
    creating_ = false;
  }

  const bool live = created_ && !creating_ && !dying_ && enabled_ && object_->active();
  // Stored before the callback, so that a nested Refresh sees the new state and does not repeat
  // it.
  if (std::exchange(live_, live) == live) return;
  if (live) {
    if (!started_) Shared<World>().QueueStart(*this);
    Guarded(*this, [this] { OnEnable(); });
  } else {
    Guarded(*this, [this] { OnDisable(); });
  }
}

void Component::Finish() {
  if (std::exchange(created_, false)) Guarded(*this, [this] { OnDestroy(); });
}

}  // namespace dorvent::engine
