#pragma once

#include "engine/async/promise_timer.h"
#include "engine/ui/button.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets::avatar_v2 {

/// Guides the first purchase of an egg, which is free meanwhile: tap the first locked pet of the
/// strip, then the buy button. Each step shakes its button and points a hand at it.
class AvatarEggIntroductionTutorial final : public PetTutorial {
 public:
  static constexpr float kStripX = 106;

  /// Resolved when the tutorial is complete.
  Promise StartTutorial() override;
  bool IsTutorialActive() const override { return _isTutorialActive; }

  Handle<Object> _firstEggHand;
  Handle<Object> _purchaseHand;
  /// The strip's child 1.
  Handle<ui::Button> _firstEggButton;
  /// The egg's buy button.
  Handle<ui::Button> _purchaseButton;
  Handle<Object> _exitButton;
  /// The strip's content.
  Handle<Object> _eggHolder;

 private:
  void Update() override;

  Promise OpenStrip();
  Promise FirstEgg();
  void OnFirstEggClick();
  Promise Purchase();
  void OnPurchaseClick();
  Promise Complete();

  bool _isTutorialActive = false;
  PromiseTimer _promiseTimer;
  Promise _firstEggPromise = Promise::Resolved();
  Promise _purchasePromise = Promise::Resolved();
};

}  // namespace dorvent::pets::avatar_v2
