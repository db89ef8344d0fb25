/*
 * Presents the general switches to a FieldVisitor and works out at which levels a new world is
 * offered. Keys equal the member names letter for letter, odd spellings such as useZonning
 * included. Most settings are plain switches; the counts that must not be negative go through
 * Within. UnlocksAt reads only WorldInterval, so whether worlds are enabled at all is a separate
 * question for its caller.
 */
#include "core/config/general_configs.h"

#include "core/config/field_ranges.h"
#include "corvane/remote_item.h"

namespace dorvent::core {

void RemoteConfigSettings::VisitFields(corvane::FieldVisitor& field) {
  field("remoteSettingsActivated", remoteSettingsActivated);
  field("useShop", useShop);
  field("useVerticality", useVerticality);
  field("useZonning", useZonning);
  field("UseExtraLifeRW", UseExtraLifeRW);
  field("useBonusLevel", useBonusLevel);
  field("useBaseEnd", useBaseEnd);
  field("useBaseEndMoneyMultiplier", useBaseEndMoneyMultiplier);
  field("useSpinnWheelEnd", useSpinnWheelEnd);
  field("useFSOnRestart", useFSOnRestart);
  field("useCutProgression", useCutProgression);
  field("useCoins", useCoins);
  field("useCutMultiplier", useCutMultiplier);
  field("useMap", useMap);
  field("useMeterRw", useMeterRw);
  field("useArcheryTargetEnd", useArcheryTargetEnd);
  field("useTriviaTargetEnd", useTriviaTargetEnd);
  field("useShopCategories", useShopCategories);
  field("useMoreWorlds", useMoreWorlds);
  field("useDailyRewards", useDailyRewards);
  field("usePickupEvents", usePickupEvents);
  field("useRemoveAdsPopup", useRemoveAdsPopup);
  field("useGiftbox", useGiftbox);
  field("useHorizontalBonusEnd", useHorizontalBonusEnd);
  field("useBonusLevelOffer", useBonusLevelOffer);
  field("useDynamicLeaderboard", useDynamicLeaderboard);
  field("useMoreLevels", useMoreLevels);
  field("useTrailShop", useTrailShop);
  field("useRewardKnivesWithTrails", useRewardKnivesWithTrails);
  field("useAlternativeKnives1WithTrails", useAlternativeKnives1WithTrails);
  field("useImprovedRewardKnives", useImprovedRewardKnives);
  field("usePickupEventsV2", usePickupEventsV2);
  // kMostCount is the largest int, so only the lower bound really limits this. At 0, no session
  // count is too low.
  field.Within("pickupEventsV2MinimumSessionCount", pickupEventsV2MinimumSessionCount, 0,
               kMostCount);
  field("useGiftboxV2", useGiftboxV2);
}

void GeneralConfig::VisitFields(corvane::FieldVisitor& field) {
  field("UseCheckpointFS", UseCheckpointFS);
  // Goes through Wait, not Within, so no bounds are given at this place.
  field.Wait("EndFSDelay", EndFSDelay);
  field("enableAlternateKnives1", enableAlternateKnives1);
  field("enableAlternateKnives2", enableAlternateKnives2);
}

bool EnvironmentsConfig::UnlocksAt(int playerLevel) const {
  // The test for 0 has to come first, as a remainder by 0 is undefined. Adding 1 in 64 bits keeps
  // the largest int from overflowing. With an interval of 5, level 4 gives 5 % 5 = 0 and unlocks,
  // as does level 9, while level 5 gives 1 and does not. An interval of 1 unlocks at each level.
  return WorldInterval != 0 && (std::int64_t{playerLevel} + 1) % WorldInterval == 0;
}

void EnvironmentsConfig::VisitFields(corvane::FieldVisitor& field) {
  field("Enabled", Enabled);
  // 0 is let through on purpose: UnlocksAt takes it to mean that no world is ever offered.
  field.Within("WorldInterval", WorldInterval, 0, kMostCount);
  field("PopUpToUnlock", PopUpToUnlock);
  field("FSUnlock", FSUnlock);
  field("RVUnlock", RVUnlock);
}

}  // namespace dorvent::core
