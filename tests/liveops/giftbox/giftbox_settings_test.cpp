/*
 * Parses a small settings text against the shared reward catalogue and checks how many cards a
 * gift has and which category each slot draws from. The refusal cases swap a single member of that
 * same text, so the reported error can be put down to that member. Two further tests stand apart
 * from the text: one loads the shipped settings, the other turns levels into gift numbers.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "liveops/giftbox/giftbox_settings_model.h"
#include "liveops/rewards/reward_catalogue.h"
#include "support/engine_test.h"
#include "support/settings_file.h"

namespace dorvent::liveops {
namespace {

/// The reward catalogue is read from the shipped rewards.json.
class GiftboxSettings : public test::EngineTest {};

// Has to be valid as it stands, since the refusal cases alter one member at a time. Each count
// named by the two sequences, 1 to 4, has a content in both looks; dropping one from either look
// would make the reader refuse the text.
constexpr std::string_view kSettings = R"({
  "pickupScale": 1, "movePickupToHudDuration": 0.5, "levelInterval": 3,
  "giftCrossfadeDuration": 0.3, "giftMoveToPositionDuration": 0.5,
  "giftboxCardAmountSequenceInitial": [3, 2],
  "giftboxCardAmountSequenceLoop": [1, 2, 4],
  "giftboxContentModels": [
    {"cardAmount": 1, "rewardCategories": ["GiftboxCoins"]},
    {"cardAmount": 2, "rewardCategories": ["GiftboxCoins"]},
    {"cardAmount": 3, "rewardCategories": ["GiftboxKnives", "GiftboxCoins"]},
    {"cardAmount": 4, "rewardCategories": ["GiftboxCoins"]}
  ],
  "giftboxContentModelsUIMakeover": [
    {"cardAmount": 1, "rewardCategories": ["GiftboxCoins"]},
    {"cardAmount": 2, "rewardCategories": ["GiftboxCoins"]},
    {"cardAmount": 3, "rewardCategories": ["GiftboxCoins"]},
    {"cardAmount": 4, "rewardCategories": ["GiftboxCoins"]}
  ]
})";

// Category names are looked up in the catalogue, so GiftboxCoins and GiftboxKnives must exist in
// the shipped rewards. The file name given to the parser is the one the refusal messages begin
// with.
GiftboxSettingsModel Read(std::string_view text) {
  return GiftboxSettingsModel::Read(Json::Parse(text, "giftbox.json"), Shared<RewardCatalogue>());
}

/// The settings with one field replaced.
std::string With(std::string_view field, std::string_view value) {
  // The value is raw JSON text, so a list or a number is passed as it would be written in the
  // file.
  return test::WithMember(kSettings, field, value);
}

TEST_F(GiftboxSettings, CountsCardsThroughTheInitialListThenRoundTheWholeLoop) {
  const GiftboxSettingsModel settings = Read(kSettings);
  // Past the initial list the loop is indexed by the whole gift index, not by what is left of it.
  const std::vector<int> expected{4, 3, 2, 4, 1, 2, 4, 1};
  // Index 2 is the first past the initial list: 2 % 3 = 2 picks 4 from the loop, where restarting
  // the loop there would give 1. Index -1 gives the loop's last entry, 4, and is why the expected
  // list is read at index + 1.
  for (int index = -1; index <= 6; ++index) {
    EXPECT_EQ(settings.CardAmountAt(index), expected[index + 1]) << index;
  }
  // Gift 0 takes its count of 3 from the initial list, and the content is the one dealing that
  // many cards, not the one at position 0.
  EXPECT_EQ(settings.GetGiftboxContentAt(0).CardAmount(), 3);
  const GiftboxContentModel& three = settings.giftboxContentModels[2];
  // Two categories serve three slots, so slot 2 lies past the end of the list and repeats the last
  // category.
  EXPECT_EQ(three.CategoryOfSlot(0).name(), "GiftboxKnives");
  EXPECT_EQ(three.CategoryOfSlot(1).name(), "GiftboxCoins");
  EXPECT_EQ(three.CategoryOfSlot(2).name(), "GiftboxCoins");
}

TEST_F(GiftboxSettings, RefusesWhatCouldNotDealAGiftNamingTheFileAndField) {
  // Emptying the makeover contents alone is enough for a refusal, reported at the initial list's
  // first count, 3, although the classic contents still deal it.
  test::ExpectRefused(
      "giftbox.json",
      {
          {With("giftboxCardAmountSequenceLoop", "[]"),
           "giftbox.json: giftboxCardAmountSequenceLoop: expected at least one card amount"},
          {With("levelInterval", "0"), "giftbox.json: levelInterval: expected 1 or more"},
          {With("giftboxCardAmountSequenceInitial", "[3, 0]"),
           "expected a card amount of 1 or more"},
          {With("giftboxCardAmountSequenceInitial", "[5]"),
           "giftboxCardAmountSequenceInitial: no content of either look deals 5 cards"},
          {With("giftboxContentModelsUIMakeover", "[]"),
           "giftboxCardAmountSequenceInitial: no content of either look deals 3 cards"},
          {With("giftboxContentModels", R"([{"cardAmount": 1, "rewardCategories": ["Gifts"]}])"),
           "names no reward category"},
          {With("giftboxContentModels", R"([{"cardAmount": 1, "rewardCategories": []}])"),
           "rewardCategories: expected at least one category"},
          // The knives would go on to the second slot past the list's end.
          {With("giftboxContentModels",
                R"([{"cardAmount": 3, "rewardCategories": ["GiftboxCoins", "GiftboxKnives"]}])"),
           "rewardCategories: expected at most one card of knives in a gift"},
      },
      [](const Json& file) { GiftboxSettingsModel::Read(file, Shared<RewardCatalogue>()); });
}

TEST_F(GiftboxSettings, TheShippedSettingsLoad) {
  const GiftboxSettingsModel& settings = Shared<GiftboxSettingsAsset>().settings;
  EXPECT_GE(settings.LevelInterval(), 1);
  // One knife at most in a gift, so that a gift never hands out two of the same.
  for (const auto* contents :
       {&settings.giftboxContentModels, &settings.giftboxContentModelsUIMakeover}) {
    for (const GiftboxContentModel& content : *contents) {
      int knives = 0;
      // Counted by slot and not by list entry, because the last category repeats: a single knives
      // entry at the end of a list could fill several slots.
      for (int slot = 0; slot < content.CardAmount(); ++slot) {
        knives += content.CategoryOfSlot(slot).IsOfType(RewardCategoryModel::kSkins) ? 1 : 0;
      }
      EXPECT_LE(knives, 1) << content.CardAmount();
    }
  }
}

TEST_F(GiftboxSettings, AGiftIsNumberedByItsLevelRoundedToEven) {
  // The halves show the rounding: 6 / 4 = 1.5 and 10 / 4 = 2.5 both give 2, while 14 / 4 = 3.5
  // gives 4. Level 1 of 3 is a third and gives 0.
  const struct {
    int level, interval, number;
  } cases[] = {{3, 3, 1}, {6, 3, 2}, {9, 3, 3}, {1, 3, 0}, {6, 4, 2}, {10, 4, 2}, {14, 4, 4}};
  for (const auto& [level, interval, number] : cases) {
    EXPECT_EQ(GiftboxController::GiftNumber(level, interval), number) << level << "/" << interval;
  }
}

}  // namespace
}  // namespace dorvent::liveops
