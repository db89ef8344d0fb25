#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "liveops/cards/card_types.h"

namespace dorvent::liveops {

/// A recipe for a card of the picker: an object with a CardView of that look.
struct CardViewTemplate {
  CardTypes cardType = CardTypes::Blue;
  Template view;
};

/// The templates of the picker's cards, one for each look of card in each look of the game.
struct RewardSettingsModel {
  std::vector<CardViewTemplate> cardPrefabs;
  std::vector<CardViewTemplate> uiMakeoverCardPrefabs;

  /// Those of the game's look at this moment.
  const std::vector<CardViewTemplate>& CurrentCardList() const;
  /// The first of the current list for that look of card; null if it has none.
  const CardViewTemplate* GetCardViewPrefab(CardTypes type) const;
};

}  // namespace dorvent::liveops
