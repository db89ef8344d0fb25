#include "engine/async/routine.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "engine/scene/time.h"

namespace dorvent::engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  return promise.caller && !promise.task->stopped ? promise.caller : std::noop_coroutine();
}

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  Routine taken(std::move(other));
  std::swap(frame_, taken.frame_);
  return *this;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
  frame_.promise().task = caller.promise().task;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_ && frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) {
  Task& task = *frame.promise().task;
  const Time::Clocks now = Time::Precise();
  task.deadline = (kind == Kind::RealTime ? now.unscaled : now.game) + seconds;
  task.waitingSinceFrame = Time::Frame();
  task.waitingFrame = frame;
  task.wait = std::move(*this);
}

Wait NextFrame() {
  return Seconds(0);
}

Wait Seconds(float seconds) {
  return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds) {
  return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait NextPhysicsStep() {
  return {Wait::Kind::PhysicsStep};
}

Wait EndOfFrame() {
  return {Wait::Kind::EndOfFrame};
}

bool TaskHandle::running() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void TaskHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

}  // namespace dorvent::engine
