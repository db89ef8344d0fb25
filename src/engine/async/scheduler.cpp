/*
 * Keeps started coroutines in a list and resumes those whose wait is over at the moment that
 * ResumeDue is given. Start runs the first leg at once, ResumeDue picks later ones with IsDue, and
 * both hand over to Resume. A task that stops is only marked, and leaves the list at the end of a
 * pass.
 */
#include "engine/async/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/time.h"

namespace dorvent::engine {
namespace {

bool IsDue(const Task& task, Scheduler::Moment moment) {
  // Thirty frames of 1/60 s must count as half a second, however the sum was rounded.
  constexpr double kTolerance = 1e-6;

  // A timed or conditional wait lasts into a later frame: one begun in frame 10 ends in frame 11
  // at the earliest, even for zero seconds.
  const bool laterFrame =
      moment == Scheduler::Moment::Frame && Time::Frame() > task.waitingSinceFrame;
  switch (task.wait.kind) {
    case Wait::Kind::GameTime:
      return laterFrame && Time::Precise().game + kTolerance >= task.deadline;
    case Wait::Kind::RealTime:
      return laterFrame && Time::Precise().unscaled + kTolerance >= task.deadline;
    case Wait::Kind::Condition:
      return laterFrame && task.wait.condition();
    case Wait::Kind::PhysicsStep:
      return moment == Scheduler::Moment::PhysicsStep;
    case Wait::Kind::EndOfFrame:
      break;
  }
  return moment == Scheduler::Moment::EndOfFrame;
}

}  // namespace

void Task::Stop() {
  stopped = true;
  // A coroutine must not be destroyed while it runs, so one that stops itself keeps its frame
  // until Resume calls Stop again.
  if (!executing) root = {};
}

TaskHandle Scheduler::Start(Component& owner, Routine routine, std::vector<TaskHandle>& group) {
  if (!routine.frame_) return {};
  const auto task = std::make_shared<Task>();
  task->owner = owner;
  task->waitingFrame = routine.frame_;
  routine.frame_.promise().task = task.get();
  task->root = std::move(routine);
  tasks_.push_back(task);
  std::erase_if(group, [](const TaskHandle& earlier) { return !earlier.running(); });
  group.emplace_back(task);
  Resume(*task);
  return TaskHandle(task);
}

void Scheduler::ResumeDue(Moment moment) {
  // A resumed routine may start others, which can reallocate the list, hence indices. The count
  // leaves those newcomers, whose first leg has already run, to the next pass.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.stopped) continue;
    bool due = false;
    if (!Guarded([&] { due = IsDue(task, moment); })) task.Stop();
    if (due && !task.stopped) Resume(task);
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

void Scheduler::Resume(Task& task) {
  task.executing = true;
  Guarded(*task.owner, [&task] {
    task.waitingFrame.resume();
    if (task.root.frame_.done()) task.root.await_resume();
  });
  task.executing = false;
  if (task.stopped || task.root.frame_.done()) task.Stop();
}

}  // namespace dorvent::engine
