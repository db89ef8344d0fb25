/*
 * Presents the settings of the pets and the follower knives to a FieldVisitor under keys equal to
 * the member names. All go through the plain call, so no limits are stated here.
 */
#include "core/config/pet_configs.h"

#include "corvane/remote_item.h"

namespace dorvent::core {

void AvatarV1Config::VisitFields(corvane::FieldVisitor& field) {
  field("pickupScale", pickupScale);
  field("pickupScaleUpDuration", pickupScaleUpDuration);
  field("movePickupToHudDuration", movePickupToHudDuration);
}

void AvatarV2Config::VisitFields(corvane::FieldVisitor& field) {
  field("StartingInitialLevel", StartingInitialLevel);
  field("SpecialFoodMultiplier", SpecialFoodMultiplier);
  field("EggPurchaseValue", EggPurchaseValue);
  field("EggPurchaseMultiplier", EggPurchaseMultiplier);
  // This list and the three below run in parallel, one entry for each pet. The defaults have six
  // entries apiece, so another pet means another entry in all four.
  field("BonusValues", BonusValues);
  field("BonusIncrements", BonusIncrements);
  field("EvolutionRewards", EvolutionRewards);
  field("EvolutionRewardIncrements", EvolutionRewardIncrements);
}

void FollowerSystemConfig::VisitFields(corvane::FieldVisitor& field) {
  field("FirstTimeAppearance", FirstTimeAppearance);
  field("AppearanceInterval", AppearanceInterval);
  // The four thresholds must rise from one to the next to mean anything. With the defaults, 40
  // targets give one knife, 41 give two, and 121 give five.
  field("ObjectCountForOneKnife", ObjectCountForOneKnife);
  field("ObjectCountForTwoKnife", ObjectCountForTwoKnife);
  field("ObjectCountForThreeKnife", ObjectCountForThreeKnife);
  field("ObjectCountForFourKnife", ObjectCountForFourKnife);
  field("EachKnifeRewardAmount", EachKnifeRewardAmount);
}

}  // namespace dorvent::core
