/*
 * Checks how CardModel::Read turns a card's JSON into a card type and a reward category, and which
 * cards it refuses. Both tests read against the shared RewardCatalogue, so they need a category
 * called GiftboxKnives and none called Prizes in it. The refusals are matched by field, so
 * renaming a field of the JSON means changing the expected messages too.
 */
#include "liveops/cards/card_model.h"

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/rewards/reward_catalogue.h"
#include "support/engine_test.h"
#include "support/settings_file.h"

namespace dorvent::liveops {
namespace {

class CardModelRead : public test::EngineTest {};

TEST_F(CardModelRead, TakesItsCategoryFromTheCatalogue) {
  const RewardCatalogue& catalogue = Shared<RewardCatalogue>();
  const CardModel card = CardModel::Read(
      Json::Parse(R"({"type": "gold", "category": "GiftboxKnives"})", "settings.json"), catalogue);
  EXPECT_EQ(card.cardType, CardTypes::Gold);
  // Compares addresses, not contents: the card points at the catalogue's own entry, so the
  // catalogue has to outlive it.
  EXPECT_EQ(card.rewardCategoryType, &catalogue.Category("GiftboxKnives"));
}

TEST_F(CardModelRead, RefusesACardItCannotDealNamingTheField) {
  test::ExpectRefused(
      "settings.json",
      {
          {R"({"type": "blue", "category": "Prizes"})", "category: names no reward category"},
          // Not a name at all: said as it is, not as a missing category.
          {R"({"type": "blue", "category": 3})", "category: expected a text"},
          {R"({"type": "green", "category": "GiftboxKnives"})", "type: expected one of blue, gold"},
          {R"({"type": "blue"})", "category"},
          {R"({"type": "blue", "category": "GiftboxKnives", "amount": 3})", "amount"},
      },
      [](const Json& card) { CardModel::Read(card, Shared<RewardCatalogue>()); });
}

}  // namespace
}  // namespace dorvent::liveops
