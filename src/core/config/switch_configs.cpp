/*
 * Lists the on/off flags of each switch record for a FieldVisitor. Each method pairs a flag with a
 * string key that repeats its member name, so the visitor can match keys to members without
 * knowing the record. Flags go through the plain call rather than the ranged one, as a bool has no
 * bounds to hold. A flag left out here would stay out of the visitor's reach.
 */
#include "core/config/switch_configs.h"

#include "corvane/remote_item.h"

namespace dorvent::core {

void QuorrinConfig::VisitFields(corvane::FieldVisitor& field) {
  field("IsComboEnabled", IsComboEnabled);
  field("IsFinishRVEnabled", IsFinishRVEnabled);
  field("IsCheckpointFSEnabled", IsCheckpointFSEnabled);
  field("IsExtraHapticsEnabled", IsExtraHapticsEnabled);
  field("IsDailyRewardsEnabled", IsDailyRewardsEnabled);
  field("IsRewardBubbleEnabled", IsRewardBubbleEnabled);
}

void OptimizationS2Config::VisitFields(corvane::FieldVisitor& field) {
  field("IsWheelOfFortuneEnabled", IsWheelOfFortuneEnabled);
  field("IsFlyingChestEnabled", IsFlyingChestEnabled);
  field("IsRestingBonusEnabled", IsRestingBonusEnabled);
  field("IsChestRoomEnabled", IsChestRoomEnabled);
  field("IsAppleHeadEndingEnabled", IsAppleHeadEndingEnabled);
  field("IsAppleHeadChunkEnabled", IsAppleHeadChunkEnabled);
}

void OptimizationS3Config::VisitFields(corvane::FieldVisitor& field) {
  field("IsSingularMissionEnabled", IsSingularMissionEnabled);
  field("IsPiggyBankEnabled", IsPiggyBankEnabled);
  field("IsWorldProgressionEnabled", IsWorldProgressionEnabled);
  field("IsFlyingShieldEnabled", IsFlyingShieldEnabled);
  // A separate flag from IsWordQuestWithFixEnabled in OptimizationS6Config; visiting one record
  // leaves the other's flag alone.
  field("IsWordQuestEnabled", IsWordQuestEnabled);
  field("IsFlyingBossEnabled", IsFlyingBossEnabled);
}

void OptimizationS4Config::VisitFields(corvane::FieldVisitor& field) {
  field("IsFinishRVMultiplierV2Enabled", IsFinishRVMultiplierV2Enabled);
  field("IsAvatarV1Enabled", IsAvatarV1Enabled);
  // Independent of IsAvatarV1Enabled at this level: one can be on while the other is off.
  field("IsAvatarV1_1Enabled", IsAvatarV1_1Enabled);
  field("IsLongTermAchievementsEnabled", IsLongTermAchievementsEnabled);
  field("IsMainScreenRemakeUIEnabled", IsMainScreenRemakeUIEnabled);
  field("IsBannerNoAdsEnabled", IsBannerNoAdsEnabled);
}

void OptimizationS5Config::VisitFields(corvane::FieldVisitor& field) {
  field("IsTapTapMinigameEnabled", IsTapTapMinigameEnabled);
  field("IsCommunityEventsEnabled", IsCommunityEventsEnabled);
  field("IsCommunityEventsV1_1Enabled", IsCommunityEventsV1_1Enabled);
  field("IsReviveMakeoverEnabled", IsReviveMakeoverEnabled);
  field("IsFollowerSystemEnabled", IsFollowerSystemEnabled);
}

void OptimizationS6Config::VisitFields(corvane::FieldVisitor& field) {
  field("IsAvatarV2Enabled", IsAvatarV2Enabled);
  field("IsUIMakeoverEnabled", IsUIMakeoverEnabled);
  // Economy balancing decides which economy record applies: EconomyBalanceEconomyConfig while it
  // is on, EconomyConfig with NewEconomy set while it is off.
  field("IsEconomyBalanceEnabled", IsEconomyBalanceEnabled);
  field("IsFirstKnifeUnlockChangeEnabled", IsFirstKnifeUnlockChangeEnabled);
  field("IsWordQuestWithFixEnabled", IsWordQuestWithFixEnabled);
}

void OptimizationS7Config::VisitFields(corvane::FieldVisitor& field) {
  // The key is plain text, so renaming the member alone leaves the key as it was.
  field("IsIAPPromptOfferEnabled", IsIAPPromptOfferEnabled);
  field("IsIAPPromptOfferV1_1Enabled", IsIAPPromptOfferV1_1Enabled);
  field("IsMiniGameBugFixEnabled", IsMiniGameBugFixEnabled);
  field("IsItemCollectionEnabled", IsItemCollectionEnabled);
  field("IsPickupEventsFixEnabled", IsPickupEventsFixEnabled);
}

}  // namespace dorvent::core
