/*
 * Turns one card entry of a settings file into a CardModel, which keeps only a pointer to its
 * category, so that category must outlive it.
 */
#include "liveops/cards/card_model.h"

#include "engine/data/json.h"
#include "liveops/rewards/reward_catalogue.h"

namespace dorvent::liveops {

CardModel CardModel::Read(const Json& card, const RewardCatalogue& catalogue) {
  card.AllowOnly({"type", "category"});
  return {
      .cardType =
          card["type"].AsOneOf<CardTypes>({{"blue", CardTypes::Blue}, {"gold", CardTypes::Gold}}),
      .rewardCategoryType = &catalogue.CategoryNamedBy(card["category"]),
  };
}

}  // namespace dorvent::liveops
