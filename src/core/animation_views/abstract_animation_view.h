#pragma once

#include "engine/animation/tween.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Shows or hides its object with a tween, as a step of a screen's promise chain. What the object
/// looks like when the view is first used is what "shown" means from then on.
class AbstractAnimationView : public Component {
 public:
  float duration = 0.1f;
  Ease easeIn = Ease::OutBack;
  Ease easeOut = Ease::InBack;
  /// The share of the duration after which it counts as finished, so that steps overlap a little.
  float blockModifier = 0.8f;

  void Initialize();
  /// Puts the object in its hidden state at once.
  void Rewind(bool activate = false);
  /// Finishes a play under way, whose promise then never resolves. The new one only resolves while
  /// the view is active; with `deactivate`, the object is deactivated just before.
  Promise Play(bool deactivate, bool forward);

 private:
  virtual void InitializeInternal() {}
  virtual void RewindInternal() = 0;
  /// May be empty.
  virtual Tween PlayInternal(bool forward) = 0;

  void Update() final;

  bool initialized = false;
  bool isPlaying = false;
  float playEndTime = 0;
  bool disableGameObjectOnFinish = false;
  Promise finishPromise;
};

}  // namespace dorvent::core
