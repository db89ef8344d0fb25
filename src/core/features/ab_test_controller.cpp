/*
 * Answers yes-or-no questions about the game's variants by reading the remote configuration or the
 * feature switches anew at each call, with no cached result. The static methods therefore work
 * without an instance. The component itself only keeps the count of starts, which lives in the
 * device preferences.
 */
#include "core/features/ab_test_controller.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "engine/scene/device.h"

namespace dorvent::core {
namespace {

// The count is stored under this key, so changing the text makes counting start again from zero.
constexpr std::string_view kSessionCountKey = "ABTestController_SessionCount";

}  // namespace

void AbTestController::OnCreate() {
  object().KeepAcrossLoads();
  // The count is raised once per created component. On a first start the stored value is missing
  // and reads as 0, so 1 is written; code that asks before this line has run gets the count
  // without the current start.
  Prefs().SetInt(kSessionCountKey, SafeAdd(GetSessionCount(), 1));
  Prefs().Save();
}

int AbTestController::GetSessionCount() {
  return Prefs().GetInt(kSessionCountKey, 0);
}

bool AbTestController::MoreWorlds() {
  return Remote().RemoteSettings.useMoreWorlds;
}

bool AbTestController::DailyRewards() {
  return Remote().RemoteSettings.useDailyRewards;
}

bool AbTestController::PickupEvents() {
  return Remote().RemoteSettings.usePickupEvents;
}

bool AbTestController::NoAdsPopup() {
  return Remote().RemoteSettings.useRemoveAdsPopup;
}

bool AbTestController::Giftbox() {
  return Remote().RemoteSettings.useGiftbox;
}

bool AbTestController::HorizontalBonusEnd() {
  return Remote().RemoteSettings.useHorizontalBonusEnd;
}

bool AbTestController::BonusLevelOffer() {
  return Remote().RemoteSettings.useBonusLevelOffer;
}

bool AbTestController::DynamicLeaderboard() {
  return Remote().RemoteSettings.useDynamicLeaderboard;
}

bool AbTestController::MoreLevels() {
  return Remote().RemoteSettings.useMoreLevels;
}

bool AbTestController::TrailShop() {
  return Remote().RemoteSettings.useTrailShop;
}

bool AbTestController::PickupEventsV2() {
  return Remote().RemoteSettings.usePickupEventsV2;
}

bool AbTestController::GiftBoxV2() {
  return Remote().RemoteSettings.useGiftboxV2;
}

bool AbTestController::ImprovedRewardKnives() {
  return Remote().RemoteSettings.useImprovedRewardKnives;
}

bool AbTestController::RewardKnivesWithTrails() {
  return Remote().RemoteSettings.useRewardKnivesWithTrails;
}

bool AbTestController::AlternativeKnives1WithTrails() {
  return Remote().RemoteSettings.useAlternativeKnives1WithTrails;
}

bool AbTestController::EnableAlternativeKnives1() {
  return Remote().GeneralConfig.enableAlternateKnives1;
}

// This and the other answers taken from FeatureManager follow a device override once their switch
// has been told to; those read straight from Remote() do not.
bool AbTestController::WheelOfFortune() {
  return FeatureManager::Config().WheelOfFortune.IsEnabled();
}

bool AbTestController::ChestRoom() {
  return FeatureManager::Config().Chestroom.IsEnabled();
}

bool AbTestController::WordQuest() {
  return IsWordQuestActive();
}

bool AbTestController::FlyingBoss() {
  return FeatureManager::Config().FlyingBoss.IsEnabled();
}

bool AbTestController::CommunityEvents() {
  return IsCommunityEventsActive();
}

bool AbTestController::NewUI() {
  return FeatureManager::Config().UIMakeover.IsEnabled();
}

// One source is enough, and the checks stop at the first that is on. DailyRewards() here is the
// flag in RemoteSettings, not the FeatureConfiguration switch of the same name, which reads
// another section and can differ.
bool AbTestController::NewKnives() {
  return DailyRewards() || PickupEvents() || PickupEventsV2() || Giftbox() || GiftBoxV2() ||
         WheelOfFortune() || ChestRoom() || WordQuest() || FlyingBoss() || CommunityEvents() ||
         NewUI();
}

// The bonus level offer turns the alternate path on even when the path's own setting is off.
bool AbTestController::IsAlternatePathEnabled() {
  return Remote().AlternatePathConfig.Enabled || BonusLevelOffer();
}

// Returns just the threshold; nothing here compares it with GetSessionCount().
int AbTestController::PickupEventsV2MinimumSessionCount() {
  return Remote().RemoteSettings.pickupEventsV2MinimumSessionCount;
}

}  // namespace dorvent::core
