#pragma once

#include <functional>
#include <memory>

#include "engine/animation/tween.h"
#include "engine/async/promise.h"

namespace dorvent::engine {
class Component;
struct SceneLoad;
}  // namespace dorvent::engine

namespace dorvent::core {

/// Waits as promises. One that runs on a `context` never resolves once that component's object has
/// been deactivated or destroyed.
namespace PromiseTools {

/// Already resolved for 0 or less.
Promise Duration(float duration, bool scaledTime = true);
/// Already resolved if the condition holds now.
Promise WaitUntil(Component& context, std::function<bool()> condition);
/// Already resolved for 0 or less.
Promise WaitFrames(Component& context, int frames);
Promise WaitFrame(Component& context);
/// Already resolved within a physics step; otherwise a frame later.
Promise WaitFixedUpdate(Component& context);

}  // namespace PromiseTools

/// The same waits, begun when `promise` resolves.
namespace Promises {

/// `promise` itself for 0 or less.
Promise Duration(const Promise& promise, float duration, bool scaledTime = true);
Promise WaitUntil(const Promise& promise, Component& context, std::function<bool()> condition);
Promise WaitFrames(const Promise& promise, Component& context, int frames);
Promise WaitFrame(const Promise& promise, Component& context);
/// Runs the routine that `makeRoutine` gives on `context`, and resolves at its end.
Promise ThenCoroutine(const Promise& promise, std::function<Routine()> makeRoutine,
                      Component& context);

}  // namespace Promises

inline namespace Tweens {

/// Resolves when the tween completes, after the callbacks that it has now; never if it is killed.
/// Throws for an empty tween.
Promise GetPromise(const Tween& tween);

}  // namespace Tweens

inline namespace AsyncOperations {

/// Resolves when the scene has been loaded and activated.
Promise GetPromise(std::shared_ptr<SceneLoad> load);

}  // namespace AsyncOperations

inline namespace ExtensionMethods {

/// Calls `action`, if there is one, at once.
void OnComplete(const Action& action);
/// Calls `action`, if there is one, after that much game time. The caller starts it.
Routine OnCompleteDelay(Action action, float delay);

}  // namespace ExtensionMethods

}  // namespace dorvent::core
