#pragma once

#include "pets/introduction/introduction_steps.h"

namespace dorvent::pets {

/// Guides the first visit to the pet screen: feed the pet a bucket, confirm its level-up, and
/// leave. Each step dims the rest, shakes its button, and points a hand at it after a while.
class AvatarIntroductionTutorial final : public IntroductionSteps {
 public:
  /// Resolved when the introduction is complete.
  Promise StartTutorial() override;
  Promise DimExceptFoodButton();
  Promise WaitForFeed();
  Promise DimExceptLevelUpButton();
  Promise WaitForLevelUpClick();
  Promise DimExceptExitButton();
  Promise WaitForExitClick();
  Promise CompleteTutorial();

  /// The level-up popup can be confirmed before its step listens: that confirm counts.
  void LevelUpPromiseFilled() override;

 private:
  bool levelUpStep_ = false;
  bool levelUpConfirmed_ = false;
};

}  // namespace dorvent::pets
