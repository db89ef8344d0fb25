/*
 * Turns several kinds of wait into promises. A wait that needs a component is written as a
 * routine, and RunOn starts it there inside ResolveAfter, which resolves the promise once the
 * routine has ended. Timed waits rest on a tween's completion callback, and a scene load is
 * polled. The chained forms run the same waits inside Then, so that nothing of them begins before
 * the earlier promise resolves.
 */
#include "core/promises/promise_tools.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace dorvent::core {
namespace {

Routine ResolveAfter(Routine routine, Promise promise) {
  co_await routine;
  promise.Resolve();
}

// The routine gets a copy of the promise and the caller another. Both stand for one state, so
// resolving the first is seen through the second.
Promise RunOn(Component& context, Routine routine) {
  const Promise promise;
  context.StartRoutine(ResolveAfter(std::move(routine), promise));
  return promise;
}

Routine AwaitCondition(std::function<bool()> condition) {
  co_await Until(std::move(condition));
}

Routine AwaitFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame)
    co_await NextFrame();
}

// Looks again through a delayed call of 0 until the load is done. The callback holds the load and
// the promise, which keeps both alive between looks.
void ResolveWhenLoaded(std::shared_ptr<SceneLoad> load, const Promise& promise) {
  if (load->done) {
    promise.Resolve();
  } else {
    DelayedCall(CurrentScene(), 0, [load, promise] { ResolveWhenLoaded(load, promise); });
  }
}

}  // namespace

Promise PromiseTools::Duration(float duration, bool scaledTime) {
  if (duration <= 0) return Promise::Resolved();
  return GetPromise(Sequence(CurrentScene()).AppendInterval(duration).SetUnscaled(!scaledTime));
}

Promise PromiseTools::WaitUntil(Component& context, std::function<bool()> condition) {
  // The condition is tested before it is moved from, and a routine is started only if it fails
  // now.
  return condition() ? Promise::Resolved() : RunOn(context, AwaitCondition(std::move(condition)));
}

Promise PromiseTools::WaitFrames(Component& context, int frames) {
  return frames <= 0 ? Promise::Resolved() : RunOn(context, AwaitFrames(frames));
}

Promise PromiseTools::WaitFrame(Component& context) {
  return WaitFrames(context, 1);
}

Promise PromiseTools::WaitFixedUpdate(Component& context) {
  return WaitFrames(context, Time::InPhysicsStep() ? 0 : 1);
}

Promise Promises::Duration(const Promise& promise, float duration, bool scaledTime) {
  if (duration <= 0) return promise;
  return promise.Then([=] { return PromiseTools::Duration(duration, scaledTime); });
}

Promise Promises::WaitUntil(const Promise& promise, Component& context,
                            std::function<bool()> condition) {
  return promise.Then(context, [&context, condition = std::move(condition)] {
    // The lambda is not mutable, so its condition is const here and is copied into the wait.
    return PromiseTools::WaitUntil(context, condition);
  });
}

Promise Promises::WaitFrames(const Promise& promise, Component& context, int frames) {
  return promise.Then(context,
                      [&context, frames] { return PromiseTools::WaitFrames(context, frames); });
}

Promise Promises::WaitFrame(const Promise& promise, Component& context) {
  return WaitFrames(promise, context, 1);
}

Promise Promises::ThenCoroutine(const Promise& promise, std::function<Routine()> makeRoutine,
                                Component& context) {
  return promise.Then(context, [&context, makeRoutine = std::move(makeRoutine)] {
    // The routine is made only now, when the earlier promise has resolved.
    return RunOn(context, makeRoutine());
  });
}

Promise Tweens::GetPromise(const Tween& tween) {
  if (tween.empty()) throw std::invalid_argument("Tween is null");
  // This comes before the subscription, because a completion that is already past would not reach
  // a new callback.
  if (tween.completed()) return Promise::Resolved();
  const Promise promise;
  tween.OnComplete([promise] { promise.Resolve(); });
  return promise;
}

Promise AsyncOperations::GetPromise(std::shared_ptr<SceneLoad> load) {
  const Promise promise;
  ResolveWhenLoaded(std::move(load), promise);
  return promise;
}

void ExtensionMethods::OnComplete(const Action& action) {
  if (action) action();
}

// The action is taken by value, so it lives in the coroutine's frame across the wait.
Routine ExtensionMethods::OnCompleteDelay(Action action, float delay) {
  co_await Seconds(delay);
  OnComplete(action);
}

}  // namespace dorvent::core
