/*
 * Holds the parts of the reward popup that the pet screens fill in and animate.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace dorvent::pets {

/// The coins that an evolution pays.
class AvatarRewardPopUp final : public Component {
 public:
  // Null while no text is bound, so callers check it first.
  ui::Text* RewardAmountTMP() const { return _rewardAmountTMP.get(); }

  Handle<ui::Text> _rewardAmountTMP;
  Handle<ui::Image> _coinImage;
  ui::Sprite _uiMakeoverCoinSprite;

 private:
  void OnStart() override;
};

}  // namespace dorvent::pets
