#include "core/save/save_list.h"

#include "core/coins/wallet.h"
#include "core/values/game_values.h"

namespace dorvent::core {

// An older save is loaded by position, so this order is the format: append, and never move or
// remove an entry. A store of a higher layer takes its place through a SaveSlot.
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
  return list;
}

}  // namespace dorvent::core
