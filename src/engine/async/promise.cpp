#include "engine/async/promise.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/json.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/shared.h"
#include "platform/log.h"

namespace dorvent::engine {

struct PromiseState {
  enum class Status { Pending, Resolved, Rejected };

  struct Waiter {
    Lifetime owner;
    Handle<Scene> scene;
    std::function<void(const PromiseState&)> receiver;
  };

  Status status = Status::Pending;
  std::any value;
  std::string reason;
  bool observed = false;  ///< Something will hear of a rejection, so it need not be logged here.
  std::vector<Waiter> waiters;
};

namespace {

using Status = PromiseState::Status;

/// Looks after what no single promise can see: rejections that nobody handled, and steps that will
/// never run, which may keep their own promise alive.
class PromiseWatch final : public System {
 public:
  ~PromiseWatch() override { DropOrphanedSteps(true); }

  std::vector<std::weak_ptr<PromiseState>> awaited;
  std::vector<std::shared_ptr<PromiseState>> rejections;

  void EndFrame() override {
    for (const auto& state : std::exchange(rejections, {})) {
      if (!state->observed) LogError("A promise was rejected: {}", state->reason);
    }
    DropOrphanedSteps(false);
  }

 private:
  void DropOrphanedSteps(bool all) {
    for (const auto& watched : std::exchange(awaited, {})) {
      const auto state = watched.lock();
      if (!state) continue;
      std::erase_if(state->waiters, [all](const PromiseState::Waiter& waiter) {
        return all || !waiter.owner.alive();
      });
      if (!state->waiters.empty()) awaited.push_back(watched);
    }
  }
};

/// Takes the state by value, since a step may drop the last other reference to it.
void NotifyWaiters(std::shared_ptr<PromiseState> state) {
  for (const PromiseState::Waiter& waiter : std::exchange(state->waiters, {})) {
    if (!waiter.owner.alive()) continue;
    const SceneScope scope(waiter.scene.get());
    waiter.receiver(*state);
  }
}

template <class Step>
Promise RejectingOnThrow(const Step& step) {
  try {
    return step();
  } catch (const DataError& error) {
    // A broken asset ends the run, whatever the chain would make of it.
    ReportException(error);
    return Promise();
  } catch (const std::exception& exception) {
    return Promise::Rejected(exception.what());
  }
}

}  // namespace

Promise::Promise() : state_(std::make_shared<PromiseState>()) {}

Promise Promise::Resolved() {
  const Promise promise;
  promise.Resolve();
  return promise;
}

Promise Promise::Rejected(std::string reason) {
  const Promise promise;
  promise.Reject(std::move(reason));
  return promise;
}

Promise Promise::All(const std::vector<Promise>& promises) {
  if (promises.empty()) return Resolved();
  const Promise all;
  const auto remaining = std::make_shared<std::size_t>(promises.size());
  for (const Promise& promise : promises) {
    promise.WhenSettled(SceneOwner(), [all, remaining](const PromiseState& state) {
      if (state.status == Status::Rejected) {
        all.Reject(state.reason);
      } else if (--*remaining == 0) {
        all.Resolve();
      }
    });
  }
  return all;
}

void Promise::Fulfil(std::any value) const {
  if (!pending()) return;
  state_->status = Status::Resolved;
  state_->value = std::move(value);
  NotifyWaiters(state_);
}

void Promise::Reject(std::string reason) const {
  if (!pending()) return;
  state_->status = Status::Rejected;
  state_->reason = std::move(reason);
  Shared<PromiseWatch>().rejections.push_back(state_);
  NotifyWaiters(state_);
}

bool Promise::pending() const {
  return state_->status == Status::Pending;
}

bool Promise::resolved() const {
  return state_->status == Status::Resolved;
}

bool Promise::rejected() const {
  return state_->status == Status::Rejected;
}

Promise Promise::Catch(std::function<void(const std::string&)> handler) const {
  const Promise next;
  const Owner owner = SceneOwner();
  WhenSettled(owner, [=, handler = std::move(handler)](const PromiseState& state) {
    const auto handle = [&] {
      if (state.status == Status::Rejected) handler(state.reason);
      return Resolved();
    };
    RejectingOnThrow(handle).Forward(owner, next);
  });
  return next;
}

Promise::Awaiter Promise::operator co_await() const {
  state_->observed = true;
  return {*this};
}

Owner Promise::SceneOwner() {
  return CurrentScene();
}

const std::any& Promise::untypedValue() const {
  return state_->value;
}

void Promise::Continue(const Owner& owner, const Promise& next,
                       std::function<Promise(const std::any&)> step) const {
  WhenSettled(owner, [owner, next, step = std::move(step)](const PromiseState& state) {
    if (state.status == Status::Rejected) {
      next.Reject(state.reason);
    } else {
      RejectingOnThrow([&] { return step(state.value); }).Forward(owner, next);
    }
  });
}

void Promise::Forward(const Owner& owner, const Promise& next) const {
  WhenSettled(owner, [next](const PromiseState& state) {
    if (state.status == Status::Rejected) {
      next.Reject(state.reason);
    } else {
      next.Fulfil(state.value);
    }
  });
}

void Promise::WhenSettled(const Owner& owner,
                          std::function<void(const PromiseState&)> receiver) const {
  const std::shared_ptr<PromiseState> state = state_;
  state->observed = true;
  if (!pending()) {
    receiver(*state);
    return;
  }
  if (state->waiters.empty()) Shared<PromiseWatch>().awaited.push_back(state);
  state->waiters.push_back({owner.lifetime(), CurrentScene(), std::move(receiver)});
}

void Promise::Awaiter::await_suspend(Routine::Frame frame) const {
  Until([promise = promise] { return !promise.pending(); }).await_suspend(frame);
}

void Promise::Awaiter::await_resume() const {
  if (promise.rejected()) throw std::runtime_error(promise.state_->reason);
}

}  // namespace dorvent::engine
