/*
 * Ties each feature switch to one flag of the remote configuration and answers questions that
 * combine several switches. The constructor passes every member to Define, which gives it a name
 * and a reader and lists its address. No flag is read at that point: a reader calls Remote() when
 * its switch is asked, so later changes in the configuration show up. The free functions at the
 * end go through FeatureManager::Config() and so see device overrides as well.
 */
#include "core/features/feature_manager.h"

#include <utility>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

// A new switch needs both a member and a Define call. Without the call its function stays empty,
// so IsEnabled throws and all() does not list it. The calls run in the members' order, which is
// the order all() promises.
FeatureConfiguration::FeatureConfiguration() {
  // The name also forms the preference key of the device override, here "Combo_Enabled". Names
  // must therefore be unique, or two switches would share one stored answer, and renaming one
  // leaves its stored answer behind.
  Define(Combo, "Combo", [] { return Remote().QuorrinConfig.IsComboEnabled; });
  Define(FinishRV, "FinishRV", [] { return Remote().QuorrinConfig.IsFinishRVEnabled; });
  Define(CheckpointFS, "CheckpointFS", [] { return Remote().QuorrinConfig.IsCheckpointFSEnabled; });
  // The switch and its flag do not always share a name: this one reads IsExtraHapticsEnabled.
  Define(Haptics, "Haptics", [] { return Remote().QuorrinConfig.IsExtraHapticsEnabled; });
  // Separate from the useDailyRewards flag in RemoteSettings, which AbTestController::DailyRewards
  // reads; turning one on does not affect the other.
  Define(DailyRewards, "DailyRewards", [] { return Remote().QuorrinConfig.IsDailyRewardsEnabled; });
  Define(RewardBubble, "RewardBubble", [] { return Remote().QuorrinConfig.IsRewardBubbleEnabled; });
  Define(WheelOfFortune, "WheelOfFortune",
         [] { return Remote().S2Config.IsWheelOfFortuneEnabled; });
  Define(FlyingChest, "FlyingChest", [] { return Remote().S2Config.IsFlyingChestEnabled; });
  Define(RestingBonus, "RestingBonus", [] { return Remote().S2Config.IsRestingBonusEnabled; });
  Define(Chestroom, "Chestroom", [] { return Remote().S2Config.IsChestRoomEnabled; });
  Define(AppleHeadEnding, "AppleHeadEnding",
         [] { return Remote().S2Config.IsAppleHeadEndingEnabled; });
  Define(AppleHeadChunk, "AppleHeadChunk",
         [] { return Remote().S2Config.IsAppleHeadChunkEnabled; });
  Define(SingularMission, "SingularMission",
         [] { return Remote().S3Config.IsSingularMissionEnabled; });
  Define(Piggybank, "Piggybank", [] { return Remote().S3Config.IsPiggyBankEnabled; });
  Define(WorldProgression, "WorldProgression",
         [] { return Remote().S3Config.IsWorldProgressionEnabled; });
  Define(FlyingShield, "FlyingShield", [] { return Remote().S3Config.IsFlyingShieldEnabled; });
  Define(WordQuest, "WordQuest", [] { return Remote().S3Config.IsWordQuestEnabled; });
  Define(FlyingBoss, "FlyingBoss", [] { return Remote().S3Config.IsFlyingBossEnabled; });
  Define(FinishRVMultiplierV2, "FinishRVMultiplierV2",
         [] { return Remote().S4Config.IsFinishRVMultiplierV2Enabled; });
  Define(AvatarV1, "AvatarV1", [] { return Remote().S4Config.IsAvatarV1Enabled; });
  Define(AvatarV1_1, "AvatarV1_1", [] { return Remote().S4Config.IsAvatarV1_1Enabled; });
  Define(LongTermAchievements, "LongTermAchievements",
         [] { return Remote().S4Config.IsLongTermAchievementsEnabled; });
  Define(MainScreenRemakeUI, "MainScreenRemakeUI",
         [] { return Remote().S4Config.IsMainScreenRemakeUIEnabled; });
  Define(BannerNoAds, "BannerNoAds", [] { return Remote().S4Config.IsBannerNoAdsEnabled; });
  Define(TapTapMiniGame, "TapTapMiniGame",
         [] { return Remote().S5Config.IsTapTapMinigameEnabled; });
  Define(CommunityEvents, "CommunityEvents",
         [] { return Remote().S5Config.IsCommunityEventsEnabled; });
  Define(CommunityEventsV1_1, "CommunityEventsV1_1",
         [] { return Remote().S5Config.IsCommunityEventsV1_1Enabled; });
  Define(ReviveMakeover, "ReviveMakeover",
         [] { return Remote().S5Config.IsReviveMakeoverEnabled; });
  Define(FollowerSystem, "FollowerSystem",
         [] { return Remote().S5Config.IsFollowerSystemEnabled; });
  Define(AvatarV2, "AvatarV2", [] { return Remote().S6Config.IsAvatarV2Enabled; });
  Define(UIMakeover, "UIMakeover", [] { return Remote().S6Config.IsUIMakeoverEnabled; });
  Define(EconomyBalancing, "EconomyBalancing",
         [] { return Remote().S6Config.IsEconomyBalanceEnabled; });
  Define(FirstKnifeUnlockChange, "FirstKnifeUnlockChange",
         [] { return Remote().S6Config.IsFirstKnifeUnlockChangeEnabled; });
  // A switch of its own, with its own flag and override. IsWordQuestActive is what joins it to
  // WordQuest, so code that asks just one of the two misses the other.
  Define(WordQuestWithFix, "WordQuestWithFix",
         [] { return Remote().S6Config.IsWordQuestWithFixEnabled; });
  Define(IAPPromptOffer, "IAPPromptOffer",
         [] { return Remote().S7Config.IsIAPPromptOfferEnabled; });
  Define(IAPPromptOfferV1_1, "IAPPromptOfferV1_1",
         [] { return Remote().S7Config.IsIAPPromptOfferV1_1Enabled; });
  Define(MiniGameBugFix, "MiniGameBugFix",
         [] { return Remote().S7Config.IsMiniGameBugFixEnabled; });
  Define(ItemCollection, "ItemCollection",
         [] { return Remote().S7Config.IsItemCollectionEnabled; });
  Define(PickupEventsFix, "PickupEventsFix",
         [] { return Remote().S7Config.IsPickupEventsFixEnabled; });
}

// Assigning into the existing member keeps its address, so the pointer stored in all_ stays valid
// as long as the configuration lives. Copying is deleted because a copy's list would point into
// the original. The plain function pointer admits only lambdas that capture nothing, so a reader
// cannot hold on to an old value.
void FeatureConfiguration::Define(Feature& feature, std::string name, bool (*readFlag)()) {
  feature = Feature(std::move(name), readFlag);
  all_.push_back(&feature);
}

FeatureConfiguration& FeatureManager::Config() {
  return Shared<FeatureConfiguration>();
}

bool IsUIMakeoverActive() {
  return FeatureManager::Config().UIMakeover.IsEnabled();
}

bool IsEconomyBalanceActive() {
  return FeatureManager::Config().EconomyBalancing.IsEnabled();
}

// Either version is enough, so V1_1 can be switched on by itself with the first one off.
bool IsPromptOfferActive() {
  const FeatureConfiguration& features = FeatureManager::Config();
  return features.IAPPromptOffer.IsEnabled() || features.IAPPromptOfferV1_1.IsEnabled();
}

bool IsWordQuestActive() {
  const FeatureConfiguration& config = FeatureManager::Config();
  return config.WordQuest.IsEnabled() || config.WordQuestWithFix.IsEnabled();
}

// Says that some version runs, not which; code that depends on the version has to ask the switch
// itself.
bool IsCommunityEventsActive() {
  const FeatureConfiguration& config = FeatureManager::Config();
  return config.CommunityEvents.IsEnabled() || config.CommunityEventsV1_1.IsEnabled();
}

// The generations are independent switches, and a later one does not imply an earlier one: with
// only AvatarV2 on, the first two tests fail and the third gives true.
bool IsAnyAvatarActive() {
  const FeatureConfiguration& config = FeatureManager::Config();
  return config.AvatarV1.IsEnabled() || config.AvatarV1_1.IsEnabled() ||
         config.AvatarV2.IsEnabled();
}

// MiniGameBugFix alone turns the mini-game on, so switching TapTapMiniGame off is not enough to
// remove it; both must be off.
bool IsTapTapMinigameActive() {
  const FeatureConfiguration& config = FeatureManager::Config();
  return config.TapTapMiniGame.IsEnabled() || config.MiniGameBugFix.IsEnabled();
}

}  // namespace dorvent::core
