#pragma once

#include <string>

#include "liveops/cards/card_types.h"
#include "liveops/rewards/reward_model.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::liveops {

class RewardCatalogue;

/// One card of a schedule, as a designer wrote it down: its look, and where its prize comes from.
struct CardModel {
  CardTypes cardType = CardTypes::Blue;
  const RewardCategoryModel* rewardCategoryType = nullptr;

  /// As a settings file writes one: {"type": "blue" or "gold", "category": a category's name}.
  /// Throws DataError, naming the field.
  static CardModel Read(const engine::Json& card, const RewardCatalogue& catalogue);

  CardTypes CardType() const { return cardType; }
  const liveops::RewardCategoryModel* RewardCategoryModel() const { return rewardCategoryType; }
};

/// One card as it is dealt: the prize is chosen already. Categories and prizes last the run.
struct ConcreteCardModel {
  CardTypes cardType = CardTypes::Blue;
  /// The host's name for the card; the picker does not read it.
  std::string id;
  /// The category where the prize was found, after any fallbacks.
  const liveops::RewardCategoryModel* rewardCategoryModel = nullptr;
  const RewardModel* rewardModel = nullptr;
  /// Whether the host has granted it already; the picker does not read it.
  bool isClaimed = false;
};

}  // namespace dorvent::liveops
