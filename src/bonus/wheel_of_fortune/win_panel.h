#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::liveops {
struct RewardModel;
class RewardCategoryModel;
class RewardHandler;
}  // namespace dorvent::liveops

namespace dorvent::bonus {

/// The panel that pays the wheel's prize. Its prize list of knives is also the flying boss's.
class WinPanel final : public Component {
 public:
  /// The first knife of `SkinRewards` that the player does not own yet: its authored ID, picture
  /// and entry. False, with an ID of -1 and no entry, when the player owns them all.
  bool SearchSkinAward(int& skinId, ui::Sprite& sprite, const liveops::RewardModel*& model) const;

  /// The knife prize list.
  const liveops::RewardCategoryModel* SkinRewards = nullptr;
  Handle<liveops::RewardHandler> SkinRewardHandler;
};

}  // namespace dorvent::bonus
