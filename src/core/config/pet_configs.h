#pragma once

#include <string_view>
#include <vector>

namespace dorvent::corvane {
class FieldVisitor;
}

namespace dorvent::core {

/// The food that flies from a cut to the counter.
struct AvatarV1Config {
  static constexpr std::string_view kName = "AvatarV1Config";
  float pickupScale = 1.5f;
  float pickupScaleUpDuration = 0.4f;    ///< Seconds.
  float movePickupToHudDuration = 0.8f;  ///< Seconds.

  void VisitFields(corvane::FieldVisitor& field);
};

struct AvatarV1_1Config {
  static constexpr std::string_view kName = "AvatarV1_1Config";

  void VisitFields(corvane::FieldVisitor&) {}
};

/// The lists hold one entry for each pet, in the order of unlocking.
struct AvatarV2Config {
  static constexpr std::string_view kName = "AvatarV2Config";
  int StartingInitialLevel = 1;   ///< Counting from 1.
  int SpecialFoodMultiplier = 2;  ///< Buckets of food for one video.
  int EggPurchaseValue = 2000;
  int EggPurchaseMultiplier = 4;
  std::vector<int> BonusValues{10, 40, 70, 90, 115, 145};  ///< Percent, at the first stage.
  std::vector<int> BonusIncrements{10, 15, 20, 25, 30, 35};
  std::vector<int> EvolutionRewards{100, 600, 1250, 2000, 4000, 8000};
  std::vector<int> EvolutionRewardIncrements{150, 200, 250, 500, 1000, 2000};

  void VisitFields(corvane::FieldVisitor& field);
};

/// A level with up to `ObjectCountFor...` targets carries that many knives; a fuller one, five.
struct FollowerSystemConfig {
  static constexpr std::string_view kName = "FollowerSystemConfig";
  int FirstTimeAppearance = 2;
  int AppearanceInterval = 4;  ///< Levels.
  int ObjectCountForOneKnife = 40;
  int ObjectCountForTwoKnife = 60;
  int ObjectCountForThreeKnife = 80;
  int ObjectCountForFourKnife = 120;
  int EachKnifeRewardAmount = 250;

  void VisitFields(corvane::FieldVisitor& field);
};

}  // namespace dorvent::core
