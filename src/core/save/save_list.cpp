#include "core/save/save_list.h"

#include "core/coins/wallet.h"
#include "core/values/game_values.h"
#include "core/values/pet_values.h"

namespace dorvent::core {

// Entries are matched by name and in this order, which tells the two "UnlockedItems" apart: append,
// and never rename, move or remove an entry. A store of a higher layer takes its place through a
// SaveSlot.
SaveList GameSaveList() {
  GameValues& values = Values();
  SaveList list;
  list.push_back(&Coins());
  list.push_back(&values.playerLevel);
  list.push_back(&values.levelSeed);
  list.push_back(&values.currentWorld);
  list.push_back(&values.soundOn);
  list.push_back(&values.vibrationOn);
  list.push_back(&values.selectedKnife);
  list.push_back(&values.unlockedItems);
  list.push_back(&values.goldItems);
  list.push_back(&values.currentBonusLevel);
  list.push_back(&values.lastMapLevel);
  list.push_back(&values.lastAppleLevel);
  list.push_back(&values.currencyKeys);
  list.push_back(&values.lastLevelKeyPickedUp);
  list.push_back(&values.currentlyUnlockedKnife);
  list.push_back(&values.knifeTotlUnlockProgress);
  list.push_back(&values.allItemsUnlocked);
  list.push_back(&values.firstKnifeShowCount);
  // What the debug panel sets. The cohort overwrites these unless it has been used.
  list.push_back(&values.useDebugPannel);
  list.push_back(&values.useCustomLevel);
  list.push_back(&values.useDiamonds);
  list.push_back(&values.useBaseEnd);
  list.push_back(&values.verticality);
  list.push_back(&values.useZonning);
  list.push_back(&values.useRewardVideo);
  list.push_back(&values.useInterstitial);
  list.push_back(&values.useShop);
  list.push_back(&values.useSpinWheelEnd);
  list.push_back(&values.useNewEndMinigame);
  list.push_back(&values.useBaseEndMoneyMultiplier);
  list.push_back(&values.useEnemyObstacles);
  list.push_back(&values.useCutPercentageProgression);
  list.push_back(&values.useFSOnRestart);
  list.push_back(&values.useBonusLevel);
  list.push_back(&values.useCoins);
  list.push_back(&values.useCutScoreMultiplier);
  list.push_back(&values.useMap);
  list.push_back(&values.useMeterRW);
  list.push_back(&values.useArcheryTargetEnd);
  list.push_back(&values.useTriviaTargetEnd);
  // The shop of categories and the carousel.
  list.push_back(&values.unlockedCategoryItems);
  list.push_back(&values.selectedBlade);
  list.push_back(&values.selectedHandle);
  list.push_back(&values.selectedTrailPart);
  list.push_back(&values.selectedWeapon);
  list.push_back(&values.firstWeapon);
  list.push_back(&values.secondWeapon);
  list.push_back(&values.thirdWeapon);
  list.push_back(&values.worldUnlockPanelNeedShow);
  // The word quest and the arbiter of the features' pickups.
  list.push_back(&values.wordQuestGeneralProgression);
  list.push_back(&values.wordQuestSubProgression);
  list.push_back(&values.createdCollectibleCountString);
  // The pets.
  PetValues& pets = PetState();
  for (ISaveDataHolderJson* value : std::initializer_list<ISaveDataHolderJson*>{
           &pets.currentLevel, &pets.currentFoodBucketSize, &pets.currentFeedCounter,
           &pets.currentFoodToEvolve, &pets.currentEatenFood, &pets.isStarving,
           &pets.savedHungerTime, &pets.currentAvatarModelIndex, &pets.currentAvatarSetIndex,
           &pets.savedAverageSum, &pets.savedAverageCounter, &pets.savedPreviousLevelAverage,
           &pets.currentFoodCount, &pets.isTutorialStart, &pets.isTutorialIntroduced,
           &pets.isEggTutorialIntroduced, &pets.isAccessoryTutorialIntroduced,
           &pets.specialFoodOwed, &pets.specialFoodEaten}) {
    list.push_back(value);
  }
  for (PetSetValues& set : pets.sets) {
    list.push_back(&set.isUnlocked);
    list.push_back(&set.unlockOrder);
    list.push_back(&set.level);
  }
  // The follower knives.
  list.push_back(&pets.followerLastLevel);
  // The flying shield.
  list.push_back(&values.shieldAvailable);
  list.push_back(&values.shieldForceShow);
  list.push_back(&values.lastShieldLevel);
  // The apple-head ending.
  list.push_back(&values.appleHeadMultiplierStack);
  list.push_back(&values.appleHeadLastLevel);
  // The piggy bank.
  list.push_back(&values.isPiggybankLevel);
  list.push_back(&values.piggybankCount);
  list.push_back(&values.piggybankMultiplier);
  list.push_back(&values.piggybankLevelMultiplier);
  list.push_back(&values.isGiftboxAvailable);
  // The tap-tap mini-games.
  list.push_back(&values.tapTapStartLastLevel);
  list.push_back(&values.tapTapEndLastLevel);
  return list;
}

}  // namespace dorvent::core
