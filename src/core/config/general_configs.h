#pragma once

#include <string_view>

namespace dorvent::corvane {
class FieldVisitor;
}

namespace dorvent::core {

/// The older A/B flags. The shop, verticality, zoning and the extra life are on whatever they say.
struct RemoteConfigSettings {
  static constexpr std::string_view kName = "RemoteConfigSettings";
  bool remoteSettingsActivated = false;
  bool useShop = true;
  bool useVerticality = true;
  bool useZonning = true;
  bool UseExtraLifeRW = true;
  bool useBonusLevel = false;
  bool useBaseEnd = true;
  bool useBaseEndMoneyMultiplier = false;
  bool useSpinnWheelEnd = false;
  bool useFSOnRestart = false;
  bool useCutProgression = false;
  bool useCoins = false;
  bool useCutMultiplier = false;
  bool useMap = false;
  bool useMeterRw = false;
  bool useArcheryTargetEnd = false;
  bool useTriviaTargetEnd = false;
  bool useShopCategories = false;
  bool useMoreWorlds = false;
  bool useDailyRewards = false;
  bool usePickupEvents = false;
  bool useRemoveAdsPopup = false;
  bool useGiftbox = false;
  bool useHorizontalBonusEnd = false;
  bool useBonusLevelOffer = false;
  bool useDynamicLeaderboard = false;
  bool useMoreLevels = false;
  bool useTrailShop = false;
  bool useRewardKnivesWithTrails = false;
  bool useAlternativeKnives1WithTrails = false;
  bool useImprovedRewardKnives = false;
  bool usePickupEventsV2 = false;
  int pickupEventsV2MinimumSessionCount = 3;
  bool useGiftboxV2 = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct GeneralConfig {
  static constexpr std::string_view kName = "GeneralConfig";
  bool UseCheckpointFS = false;  ///< An interstitial at each checkpoint.
  float EndFSDelay = 0.0f;       ///< Seconds from a win to its interstitial.
  bool enableAlternateKnives1 = false;
  bool enableAlternateKnives2 = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct EnvironmentsConfig {
  static constexpr std::string_view kName = "EnvironmentsConfig";
  bool Enabled = false;        ///< Worlds are unlocked one by one.
  int WorldInterval = 5;       ///< Levels in a world.
  bool PopUpToUnlock = false;  ///< The continue flow offers the next world.
  bool FSUnlock = false;       ///< The offer costs an interstitial.
  bool RVUnlock = false;       ///< The offer costs a rewarded video.

  /// Whether the next world is offered on reaching this level. Never with an interval of 0.
  bool UnlocksAt(int playerLevel) const;
  void VisitFields(corvane::FieldVisitor& field);
};

struct MainScreenRemakeUIConfig {
  static constexpr std::string_view kName = "MainScreenRemakeUIConfig";

  void VisitFields(corvane::FieldVisitor&) {}
};

}  // namespace dorvent::core
