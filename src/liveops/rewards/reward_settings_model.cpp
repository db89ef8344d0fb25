/*
 * Picks the card templates for the look the game has now and finds one by its type.
 */
#include "liveops/rewards/reward_settings_model.h"

#include <algorithm>

#include "core/features/feature_manager.h"

namespace dorvent::liveops {

const std::vector<CardViewTemplate>& RewardSettingsModel::CurrentCardList() const {
  return core::IsUIMakeoverActive() ? uiMakeoverCardPrefabs : cardPrefabs;
}

const CardViewTemplate* RewardSettingsModel::GetCardViewPrefab(CardTypes type) const {
  const std::vector<CardViewTemplate>& list = CurrentCardList();
  const auto found = std::ranges::find(list, type, &CardViewTemplate::cardType);
  // The pointer leads into the list itself, so it holds only until that vector is changed.
  return found == list.end() ? nullptr : &*found;
}

}  // namespace dorvent::liveops
