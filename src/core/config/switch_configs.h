/*
 * Declares the records of on/off flags, one struct per group, all built alike. kName identifies
 * the record, the members hold its flags, and VisitFields gives a visitor access to them by key.
 * Every flag starts false and reads as off until RemoteConfigLoader assigns a fetched record over
 * the default. The loader replaces a whole record at once, not single flags.
 */
#pragma once

#include <string_view>

namespace dorvent::corvane {
// A forward declaration is enough, since the visitor is only taken by reference here; code that
// just reads flags need not include its header.
class FieldVisitor;
}

namespace dorvent::core {

// The flags behind the feature switches. Read them through FeatureManager, which honours the debug
// overrides.

struct QuorrinConfig {
  // Static, so the name can be read from the type alone, before any record exists. It is a literal
  // and does not follow a rename of the struct.
  static constexpr std::string_view kName = "QuorrinConfig";
  bool IsComboEnabled = false;
  bool IsFinishRVEnabled = false;
  bool IsCheckpointFSEnabled = false;
  bool IsExtraHapticsEnabled = false;
  bool IsDailyRewardsEnabled = false;
  bool IsRewardBubbleEnabled = false;

  // Not const, so that a visitor can write the flags as well as read them.
  void VisitFields(corvane::FieldVisitor& field);
};

struct OptimizationS2Config {
  static constexpr std::string_view kName = "OptimizationS2Config";
  bool IsWheelOfFortuneEnabled = false;
  bool IsFlyingChestEnabled = false;
  bool IsRestingBonusEnabled = false;
  bool IsChestRoomEnabled = false;
  bool IsAppleHeadEndingEnabled = false;
  bool IsAppleHeadChunkEnabled = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct OptimizationS3Config {
  static constexpr std::string_view kName = "OptimizationS3Config";
  bool IsSingularMissionEnabled = false;
  bool IsPiggyBankEnabled = false;
  bool IsWorldProgressionEnabled = false;
  bool IsFlyingShieldEnabled = false;
  bool IsWordQuestEnabled = false;
  bool IsFlyingBossEnabled = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct OptimizationS4Config {
  static constexpr std::string_view kName = "OptimizationS4Config";
  bool IsFinishRVMultiplierV2Enabled = false;
  bool IsAvatarV1Enabled = false;
  bool IsAvatarV1_1Enabled = false;
  bool IsLongTermAchievementsEnabled = false;
  bool IsMainScreenRemakeUIEnabled = false;
  bool IsBannerNoAdsEnabled = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct OptimizationS5Config {
  static constexpr std::string_view kName = "OptimizationS5Config";
  bool IsTapTapMinigameEnabled = false;
  bool IsCommunityEventsEnabled = false;
  bool IsCommunityEventsV1_1Enabled = false;
  bool IsReviveMakeoverEnabled = false;
  bool IsFollowerSystemEnabled = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct OptimizationS6Config {
  static constexpr std::string_view kName = "OptimizationS6Config";
  bool IsAvatarV2Enabled = false;
  bool IsUIMakeoverEnabled = false;
  bool IsEconomyBalanceEnabled = false;
  bool IsFirstKnifeUnlockChangeEnabled = false;
  bool IsWordQuestWithFixEnabled = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct OptimizationS7Config {
  static constexpr std::string_view kName = "OptimizationS7Config";
  bool IsIAPPromptOfferEnabled = false;
  bool IsIAPPromptOfferV1_1Enabled = false;
  bool IsMiniGameBugFixEnabled = false;
  bool IsItemCollectionEnabled = false;
  bool IsPickupEventsFixEnabled = false;

  void VisitFields(corvane::FieldVisitor& field);
};

}  // namespace dorvent::core
