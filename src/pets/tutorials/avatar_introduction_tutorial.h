#pragma once

#include "engine/async/promise_timer.h"
#include "engine/ui/button.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets::avatar_v2 {

/// Guides the first visit to the second generation's pet screen: feed the pet a bucket, confirm
/// its level-up, and leave. Each step shakes its button and points a hand at it after a while,
/// unless the player has acted.
class AvatarIntroductionTutorial final : public PetTutorial {
 public:
  /// Resolved when the introduction is complete.
  Promise StartTutorial() override;
  bool IsTutorialActive() const override { return _isTutorialActive; }

  // Bound to the level-up popup's confirm button, the exit button and the feed button's press.
  void LevelUpPromiseFilled();
  void ExitPromiseFilled();
  void ButtonPressed();
  /// The pet has eaten a bucket.
  void FeedPromiseFilled();

  Handle<Object> _tutorialObject;
  Handle<Object> _dimEvolve;
  Handle<Object> _levelUpButton;
  Handle<Object> _exitButton;
  Handle<Object> _specialFoodButton;
  Handle<Object> _moneyObject;
  Handle<Object> _feedButton;
  Handle<Object> _accessoryHolder;
  /// The strip's content.
  Handle<Object> _eggItemHolder;
  Handle<Object> _foodButtonHand;
  Handle<Object> _evolveButtonHand;
  Handle<Object> _closeButtonHand;
  Handle<Object> _emoticonBubble;

 private:
  void OnEnable() override;
  void Update() override;

  Promise FeedStep();
  Promise LevelUpStep();
  Promise ExitStep();
  Promise Complete();
  Routine ShowHand(Handle<Object> hand, float waitTime);
  void ShowStripItems(bool show);
  void ShowParent(const Handle<Object>& object, bool show);

  Promise _feedPromise = Promise::Resolved();
  Promise _levelUpClickPromise = Promise::Resolved();
  Promise _exitClickPromise = Promise::Resolved();
  PromiseTimer _promiseTimer;
  bool _isTutorialActive = false;
  TaskHandle _co;
  bool _isButtonPressed = false;
};

}  // namespace dorvent::pets::avatar_v2
