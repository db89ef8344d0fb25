#pragma once

#include "core/managers/singleton_mb.h"

namespace dorvent::core {

/// The older A/B flags and a few answers derived from them, none of which needs an instance. The
/// component counts a start of the game when it is created, so it belongs in the loader scene.
class AbTestController final : public SingletonMB<AbTestController> {
 public:
  /// Starts of the game on this device, this one included.
  static int GetSessionCount();
  static bool MoreWorlds();
  static bool DailyRewards();
  static bool PickupEvents();
  static bool NoAdsPopup();
  static bool Giftbox();
  static bool HorizontalBonusEnd();
  static bool BonusLevelOffer();
  static bool DynamicLeaderboard();
  static bool MoreLevels();
  static bool TrailShop();
  static bool PickupEventsV2();
  static bool GiftBoxV2();
  static bool ImprovedRewardKnives();
  static bool RewardKnivesWithTrails();
  static bool AlternativeKnives1WithTrails();
  static bool EnableAlternativeKnives1();
  static bool WheelOfFortune();
  static bool ChestRoom();
  static bool WordQuest();
  static bool FlyingBoss();
  static bool CommunityEvents();
  static bool NewUI();
  /// Whether the shop needs its page of reward knives.
  static bool NewKnives();
  static bool IsAlternatePathEnabled();
  static int PickupEventsV2MinimumSessionCount();

 private:
  void OnCreate() override;
};

}  // namespace dorvent::core
