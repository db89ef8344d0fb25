#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/callbacks.h"
#include "engine/async/routine.h"

namespace dorvent::engine {

struct PromiseState;

template <class T>
class PromiseOf;

/// Something that will finish or fail later. A new promise is pending, and its copies share its
/// fate. Steps run synchronously: when it is settled, or at once if it already is.
///
///     return popup.Show()
///         .Then([this] { return PlayReward(); })  // A step that returns a promise is waited for.
///         .Then([this] { Close(); });
///
/// A step that throws rejects the rest of its chain. A rejection that nothing has caught by the end
/// of the frame is logged as an error. A step is dropped, and its chain ends quietly, when the
/// scene in which it was added is unloaded or, if it was given an owner, when that is destroyed.
class Promise {
 public:
  /// What `co_await promise` makes. A rejection is thrown into the routine.
  struct Awaiter;

  Promise();
  // No moves, so that a promise is never empty.
  Promise(const Promise&) = default;
  Promise& operator=(const Promise&) = default;

  static Promise Resolved();
  static Promise Rejected(std::string reason);
  /// Resolved when all are, and rejected as soon as one is.
  static Promise All(const std::vector<Promise>& promises);

  // Only the first of these has any effect.
  void Resolve() const { Fulfil({}); }
  void Reject(std::string reason) const;

  bool pending() const;
  bool resolved() const;
  bool rejected() const;

  /// `step` returns nothing, a promise, or a value for a PromiseOf.
  template <class Step>
  auto Then(const Owner& owner, Step step) const {
    return Chain(owner, [step = std::move(step)](const std::any&) mutable { return step(); });
  }

  template <class Step>
  auto Then(Step step) const {
    return Then(SceneOwner(), std::move(step));
  }

  /// Handles a rejection of the chain so far, which then goes on as resolved.
  Promise Catch(std::function<void(const std::string& reason)> handler) const;

  Awaiter operator co_await() const;

 protected:
  static Owner SceneOwner();

  void Fulfil(std::any value) const;
  const std::any& untypedValue() const;

  /// Does the part of Then that depends on what the step returns.
  template <class Step>
  auto Chain(const Owner& owner, Step step) const {
    using Result = std::decay_t<std::invoke_result_t<Step&, const std::any&>>;
    if constexpr (std::is_void_v<Result>) {
      const Promise next;
      Continue(owner, next, [step = std::move(step)](const std::any& value) mutable {
        step(value);
        return Resolved();
      });
      return next;
    } else if constexpr (std::derived_from<Result, Promise>) {
      Result next;
      Continue(owner, next, std::move(step));
      return next;
    } else {
      return Chain(owner, [step = std::move(step)](const std::any& value) mutable {
        return PromiseOf<Result>::Resolved(step(value));
      });
    }
  }

 private:
  /// Settles `next` as the promise that `step` returns is settled.
  void Continue(const Owner& owner, const Promise& next,
                std::function<Promise(const std::any&)> step) const;
  void Forward(const Owner& owner, const Promise& next) const;
  void WhenSettled(const Owner& owner, std::function<void(const PromiseState&)> receiver) const;

  std::shared_ptr<PromiseState> state_;
};

struct Promise::Awaiter {
  Promise promise;

  bool await_ready() const { return !promise.pending(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const;
};

/// A promise of a value, which must be copyable.
template <class T>
class PromiseOf final : public Promise {
 public:
  struct Awaiter : Promise::Awaiter {
    T await_resume() const {
      Promise::Awaiter::await_resume();
      return std::any_cast<T>(PromiseOf(promise).untypedValue());
    }
  };

  PromiseOf() = default;

  static PromiseOf Resolved(T value) {
    const PromiseOf promise;
    promise.Resolve(std::move(value));
    return promise;
  }

  void Resolve(T value) const { Fulfil(std::move(value)); }
  /// Throws unless it is resolved.
  const T& value() const { return std::any_cast<const T&>(untypedValue()); }

  /// `step` takes the value, or nothing.
  template <class Step>
  auto Then(const Owner& owner, Step step) const {
    if constexpr (std::is_invocable_v<Step&, const T&>) {
      return Chain(owner, [step = std::move(step)](const std::any& value) mutable {
        return step(std::any_cast<const T&>(value));
      });
    } else {
      return Promise::Then(owner, std::move(step));
    }
  }

  template <class Step>
  auto Then(Step step) const {
    return Then(SceneOwner(), std::move(step));
  }

  Awaiter operator co_await() const { return {Promise::operator co_await()}; }

 private:
  explicit PromiseOf(const Promise& untyped) : Promise(untyped) {}
};

}  // namespace dorvent::engine
