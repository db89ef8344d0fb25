/*
 * Chains the introduction's steps as promises: a Dim step starts the listening, and the Wait step
 * after it hands over the promise that the player's action resolves. That order matters, because
 * listening replaces the promise, and a Wait step taken too early would return the old one. The
 * tutorial counts as active from Begin to CompleteTutorial, and its timed waits run only in
 * between.
 */
#include "pets/introduction/avatar_introduction_tutorial.h"

#include "pets/tutorials/tutorial_steps.h"

namespace dorvent::pets {
namespace {

constexpr float kBeforeLevelUpSeconds = 1.5f;
/// The evolution and its reward play meanwhile.
constexpr float kBeforeExitSeconds = 8.5f;

}  // namespace

Promise AvatarIntroductionTutorial::StartTutorial() {
  Begin();
  // Cleared for each run, so that a confirmation noted in an earlier one cannot pass this run's
  // level-up step.
  levelUpStep_ = false;
  levelUpConfirmed_ = false;
  return DimExceptFoodButton()
      .Then(*this, [this] { return WaitForFeed(); })
      .Then(*this, [this] { return Wait(kBeforeLevelUpSeconds); })
      .Then(*this, [this] { return DimExceptLevelUpButton(); })
      .Then(*this, [this] { return WaitForLevelUpClick(); })
      .Then(*this, [this] { return Wait(kBeforeExitSeconds); })
      .Then(*this, [this] { return DimExceptExitButton(); })
      .Then(*this, [this] { return WaitForExitClick(); })
      .Then(*this, [this] { return CompleteTutorial(); });
}

Promise AvatarIntroductionTutorial::DimExceptFoodButton() {
  Show(_emoticonBubble, false);
  Show(_exitButton, false);
  Show(_specialFoodButton, false);
  Show(_moneyObject, false);
  Show(_tutorialObject, true);
  ListenForFeed();
  return Promise::Resolved();
}

Promise AvatarIntroductionTutorial::WaitForFeed() {
  return _feedPromise;
}

Promise AvatarIntroductionTutorial::DimExceptLevelUpButton() {
  levelUpStep_ = true;
  ListenForLevelUp();
  // Has to follow ListenForLevelUp, which makes the pending promise: an early confirmation then
  // resolves it at once, and the shake and the hand just started are stopped again.
  if (levelUpConfirmed_) LevelUpPromiseFilled();
  return Promise::Resolved();
}

Promise AvatarIntroductionTutorial::WaitForLevelUpClick() {
  return _levelUpClickPromise;
}

void AvatarIntroductionTutorial::LevelUpPromiseFilled() {
  if (!_isTutorialActive) return;
  // Before its step there is no pending promise to resolve, so the confirmation would be lost; it
  // is noted for DimExceptLevelUpButton instead.
  if (!levelUpStep_) {
    levelUpConfirmed_ = true;
    return;
  }
  IntroductionSteps::LevelUpPromiseFilled();
}

Promise AvatarIntroductionTutorial::DimExceptExitButton() {
  ListenForExit();
  return Promise::Resolved();
}

Promise AvatarIntroductionTutorial::WaitForExitClick() {
  return _exitClickPromise;
}

Promise AvatarIntroductionTutorial::CompleteTutorial() {
  _isTutorialActive = false;
  Show(_emoticonBubble, true);
  Show(_tutorialObject, false);
  Show(_exitButton, true);
  Show(_specialFoodButton, true);
  Show(_moneyObject, true);
  return Promise::Resolved();
}

}  // namespace dorvent::pets
