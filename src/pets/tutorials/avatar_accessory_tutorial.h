#pragma once

#include "engine/async/promise_timer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets::avatar_v2 {

/// Guides the first accessory, which is free meanwhile: tap the first accessory of the row, then
/// the offer's button. Each step shakes its button and points a hand at it.
class AvatarAccessoryTutorial final : public PetTutorial {
 public:
  static constexpr float kRowX = 1060;

  /// Resolved when the tutorial is complete.
  Promise StartTutorial() override;
  bool IsTutorialActive() const override { return _isTutorialActive; }

  /// Kept over its target by a FollowRect.
  Handle<Object> _firstAccessoryHand;
  /// The hand over the offer's button.
  Handle<Object> _purchaseAccessory;
  /// The offer's unlock button.
  Handle<ui::Button> _purchaseButton;
  Handle<Object> _exitButton;
  /// The accessory row.
  Handle<Object> _accessoryHolder;
  Handle<ui::Text> _purchaseTMP;
  /// The video icon of the offer's button.
  Handle<Object> _rvIcon;
  Handle<Object> _noThanksButton;
  Handle<ui::Button> _feedButton;
  Handle<ui::Button> _specialFeedButton;

 private:
  void Update() override;

  Promise OpenRow();
  Promise FirstAccessory();
  void OnFirstAccessoryClick();
  Promise Purchase();
  void OnPurchaseClick();
  Promise Complete();

  Handle<ui::Button> _firstAccessoryButton;
  bool _isTutorialActive = false;
  PromiseTimer _promiseTimer;
  Promise _firstAccessoryPromise = Promise::Resolved();
  Promise _purchasePromise = Promise::Resolved();
};

}  // namespace dorvent::pets::avatar_v2
