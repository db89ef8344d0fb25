/*
 * Activates the button and pops it from nothing up to the scale it already has, in unscaled time.
 */
#include "screens/win/show_continue_button.h"

#include "engine/animation/object_tweens.h"

namespace dorvent::screens {

void ShowContinueButton::OnAnimationEndShowContinue() {
  constexpr float kPopSeconds = 0.25f;
  continueButton->SetActive(true);
  TweenScale(*continueButton, 0, kPopSeconds).From().SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace dorvent::screens
