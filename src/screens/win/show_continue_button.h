#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace dorvent::screens {

/// Holds a screen's button back until its animation has played, which waits while the player is
/// away.
class ShowContinueButton final : public Component {
 public:
  void OnAnimationEndShowContinue();

  Handle<Object> continueButton;
  Handle<Animator> animator;

 private:
  void OnFocus(bool focused) override { animator->SetEnabled(focused); }
};

}  // namespace dorvent::screens
