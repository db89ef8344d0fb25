#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/handle.h"

namespace dorvent::engine {

class Component;

/// A routine in progress.
struct Task {
  Routine root;
  Handle<Component> owner;
  std::coroutine_handle<> waitingFrame;  ///< The innermost of the nested routines.
  Wait wait;
  double deadline = 0;
  std::int64_t waitingSinceFrame = 0;
  bool executing = false;
  bool stopped = false;

  void Stop();
};

/// Resumes the routines of all components, in the order in which they were started.
class Scheduler final {
 public:
  enum class Moment { Frame, PhysicsStep, EndOfFrame };

  /// Runs the routine up to its first wait. It joins `group` before that, so that it can be stopped
  /// with the others by something that it does itself.
  TaskHandle Start(Component& owner, Routine routine, std::vector<TaskHandle>& group);
  void ResumeDue(Moment moment);

 private:
  static void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace dorvent::engine
