#pragma once

#include "engine/async/promise_timer.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets {

/// Guides the first visit to the pet screen: feed the pet a bucket, confirm its level-up, and
/// leave. Each step dims the rest, shakes its button, and points a hand at it after a while.
class AvatarIntroductionTutorial final : public PetTutorial {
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
  Routine ShowHand(Handle<Object> hand, float waitTime);

  // The buttons' second listeners.
  void FeedPromiseFilled();
  void LevelUpPromiseFilled();
  void ExitPromiseFilled();
  /// The feed button was pressed.
  void ButtonPressed();

  bool IsTutorialActive() const override { return _isTutorialActive; }

  Handle<Object> _tutorialObject;
  Handle<Object> _dimEvolve;
  Handle<Object> _levelUpButton;
  Handle<Object> _exitButton;
  Handle<Object> _specialFoodButton;
  Handle<Object> _moneyObject;
  Handle<Object> _feedButton;
  Handle<Object> _foodButtonHand;
  Handle<Object> _evolveButtonHand;
  Handle<Object> _closeButtonHand;
  Handle<Object> _emoticonBubble;

 private:
  void OnEnable() override;
  void Update() override;

  /// A button shakes until its step is done.
  void Shake(Object& button, const std::string& id);
  void StopHand();

  Promise _feedPromise = Promise::Resolved();
  Promise _levelUpClickPromise = Promise::Resolved();
  Promise _exitClickPromise = Promise::Resolved();
  PromiseTimer _promiseTimer;
  bool _isTutorialActive = false;
  TaskHandle _co;
  bool _isButtonPressed = false;
  /// The level-up popup can be confirmed before its step listens: that confirm counts.
  bool levelUpStep_ = false;
  bool levelUpConfirmed_ = false;
};

}  // namespace dorvent::pets
