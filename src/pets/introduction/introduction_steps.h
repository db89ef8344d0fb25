#pragma once

#include "engine/async/promise_timer.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets {

/// What both generations' introductions to the pet screen share: three steps, a bucket fed, the
/// level-up confirmed and the way out taken, each shaking its button and pointing a hand at it
/// after a while unless the player has acted, and waiting for the player on a promise.
class IntroductionSteps : public PetTutorial {
 public:
  bool IsTutorialActive() const override { return _isTutorialActive; }

  // The buttons' second listeners, and the pet's full bucket.
  void FeedPromiseFilled();
  virtual void LevelUpPromiseFilled();
  void ExitPromiseFilled();
  /// The feed button was pressed: no hand comes up for it.
  void ButtonPressed();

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

 protected:
  /// Active, with a new timer, and no longer due.
  void Begin();
  /// Listens for the full bucket, shakes the feed button and brings its hand up later; resolved
  /// by the full bucket.
  Promise ListenForFeed();
  /// Resolved by the level-up's confirmation.
  Promise ListenForLevelUp();
  /// Resolved by the way out.
  Promise ListenForExit();
  /// On the tutorial's own timer, which runs only while it is active.
  Promise Wait(float seconds);
  /// What a screen hides once the bucket is fed.
  virtual void OnFed() {}
  Routine ShowHand(Handle<Object> hand, float waitTime);

  Promise _feedPromise = Promise::Resolved();
  Promise _levelUpClickPromise = Promise::Resolved();
  Promise _exitClickPromise = Promise::Resolved();
  PromiseTimer _promiseTimer;
  bool _isTutorialActive = false;
  TaskHandle _co;
  bool _isButtonPressed = false;

 private:
  void OnEnable() override;
  void Update() override;
};

}  // namespace dorvent::pets
