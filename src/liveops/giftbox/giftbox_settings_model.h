#pragma once

#include <string_view>
#include <vector>

#include "liveops/rewards/reward_model.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::liveops {

class RewardCatalogue;

/// What a gift of one size deals: the category of each card, in slot order.
struct GiftboxContentModel {
  int cardAmount = 0;
  /// Never empty. A slot past the end takes the last category.
  std::vector<const RewardCategoryModel*> rewardCategories;

  int CardAmount() const { return cardAmount; }
  const std::vector<const RewardCategoryModel*>& RewardCategories() const {
    return rewardCategories;
  }
  const RewardCategoryModel& CategoryOfSlot(int slot) const;
};

/// The designer's settings of the gift box (assets/giftbox.json).
class GiftboxSettingsModel {
 public:
  static constexpr std::string_view kFile = "giftbox.json";

  /// Throws DataError, naming the file and the field, for settings that could not deal a gift:
  /// an interval below 1, no loop of card amounts, an amount without a content in either look, or
  /// a content with more than one card of knives.
  static GiftboxSettingsModel Read(const Json& file, const RewardCatalogue& catalogue);

  float PickupScale() const { return pickupScale; }
  float MovePickupToHudDuration() const { return movePickupToHudDuration; }
  int LevelInterval() const { return levelInterval; }
  float GiftCrossfadeDuration() const { return giftCrossfadeDuration; }
  float GiftMoveToPositionDuration() const { return giftMoveToPositionDuration; }

  /// The number of cards of the gift with that index: the initial list first, then the loop, which
  /// is indexed by the whole gift index.
  int CardAmountAt(int giftIndex) const;
  /// For the look that is on now.
  const GiftboxContentModel& GetGiftboxContentAt(int giftIndex) const;

  float pickupScale = 1;
  float movePickupToHudDuration = 0.6f;
  int levelInterval = 1;
  float giftCrossfadeDuration = 0.3f;
  float giftMoveToPositionDuration = 0.5f;
  std::vector<int> giftboxCardAmountSequenceInitial;
  std::vector<int> giftboxCardAmountSequenceLoop;
  std::vector<GiftboxContentModel> giftboxContentModels;
  std::vector<GiftboxContentModel> giftboxContentModelsUIMakeover;
};

/// The settings of the run, read on first use.
struct GiftboxSettingsAsset {
  GiftboxSettingsAsset();

  GiftboxSettingsModel settings;
};

}  // namespace dorvent::liveops
