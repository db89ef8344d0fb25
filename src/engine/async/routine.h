#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/namespace.h"

namespace dorvent::engine {

struct Task;

/// A method that can wait. It does nothing until it is given to Component::StartRoutine, or awaited
/// by another routine, which then goes on when it ends.
///
///   Routine Door::Close() {
///     co_await Seconds(2);
///     co_await Slide();
///   }
///
/// Take parameters by value, and write routines as methods or functions: a lambda's captures are
/// gone at its first wait.
class [[nodiscard]] Routine final {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool await_ready() const { return !frame_; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

  Kind kind = Kind::GameTime;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

Wait NextFrame();
/// Game time, which follows the time scale. A wait of 0 or less takes one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asked at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait NextPhysicsStep();
/// After every late update of this frame.
Wait EndOfFrame();

/// A started routine or a delayed call. Dropping it stops nothing.
class TaskHandle final {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  /// Harmless if it has ended. A routine that stops itself goes on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace dorvent::engine
