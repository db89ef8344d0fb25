#pragma once

#include <string>
#include <vector>

#include "core/features/feature.h"

namespace dorvent::core {

/// Every feature switch. All are off until the remote configuration says otherwise.
class FeatureConfiguration final {
 public:
  FeatureConfiguration();
  FeatureConfiguration(const FeatureConfiguration&) = delete;
  FeatureConfiguration& operator=(const FeatureConfiguration&) = delete;

  /// In the order below.
  const std::vector<Feature*>& all() { return all_; }

  Feature Combo;
  Feature FinishRV;
  Feature CheckpointFS;
  Feature Haptics;
  Feature DailyRewards;
  Feature RewardBubble;
  Feature WheelOfFortune;
  Feature FlyingChest;
  Feature RestingBonus;
  Feature Chestroom;
  Feature AppleHeadEnding;
  Feature AppleHeadChunk;
  Feature SingularMission;
  Feature Piggybank;
  Feature WorldProgression;
  Feature FlyingShield;
  Feature WordQuest;
  Feature FlyingBoss;
  Feature FinishRVMultiplierV2;
  Feature AvatarV1;
  Feature AvatarV1_1;
  Feature LongTermAchievements;
  Feature MainScreenRemakeUI;
  Feature BannerNoAds;
  Feature TapTapMiniGame;
  Feature CommunityEvents;
  Feature CommunityEventsV1_1;
  Feature ReviveMakeover;
  Feature FollowerSystem;
  Feature AvatarV2;
  Feature UIMakeover;
  Feature EconomyBalancing;
  Feature FirstKnifeUnlockChange;
  Feature WordQuestWithFix;
  Feature IAPPromptOffer;
  Feature IAPPromptOfferV1_1;
  Feature MiniGameBugFix;
  Feature ItemCollection;
  Feature PickupEventsFix;

 private:
  void Define(Feature& feature, std::string name, bool (*readFlag)());

  std::vector<Feature*> all_;
};

///     if (FeatureManager::Config().Combo.IsEnabled()) ...
class FeatureManager final {
 public:
  /// The run's switches; needs no object in the scene.
  static FeatureConfiguration& Config();
};

// Questions that only read switches. The managers of these features, which live in higher layers,
// answer their own IsFeatureActive with these.
bool IsUIMakeoverActive();
bool IsEconomyBalanceActive();
bool IsWordQuestActive();
bool IsPromptOfferActive();
bool IsCommunityEventsActive();
/// Any of the three generations of pet.
bool IsAnyAvatarActive();
/// The tap-tap mini-game, with or without its fix.
bool IsTapTapMinigameActive();

}  // namespace dorvent::core

namespace dorvent {
using core::FeatureManager;
}  // namespace dorvent
