/*
 * Checks how item collection quests are drawn from a census of targets, reviewed when the coming
 * levels change, and written to and read back from text. Kinds that look alike are folded into one
 * main kind, and drawing, reviewing and counting all work on main kinds. A quest carries its kind,
 * the full count asked and the count left, and completion follows from the count left. The caller
 * passes in the Random, so a test can repeat a draw over chosen seeds.
 */
#include "progression/item_collection/item_collection_quest.h"

#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "support/warning_log.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;
using K = MissionSliceTargetType;
using testing::ElementsAre;
using testing::Pair;

// Each pair names the look-alike first and its main kind second; a quest carries the second.
const std::vector<SameTargetTypeVisually> kLookAlikes = {
    {K::Visuals_CheeseBig_, K::Visuals_Cheese_},
    {K::donutNew, K::Visuals_Doughnut_},
};

std::vector<K> Kinds(const QuestList& quests) {
  std::vector<K> kinds;
  for (const ItemCollectionQuest& quest : quests)
    kinds.push_back(quest.SliceTargetType);
  return kinds;
}

// The quarter is rounded down and then raised to 1: 41 / 4 gives 10, 7 / 4 gives 1, and 3 / 4
// gives 0, which becomes 1. Three quests are requested, but one kind can only fill one.
TEST(ItemCollectionDraw, AQuestAsksForAQuarterOfWhatTheLevelsHoldAndAtLeastOne) {
  for (const auto& [seen, asked] :
       std::vector<std::pair<int, int>>{{3, 1}, {7, 1}, {8, 2}, {41, 10}}) {
    Random random;
    const QuestList quests = DrawQuests({{K::Apple, seen}}, 3, {}, random);
    ASSERT_EQ(quests.size(), 1u) << seen;
    EXPECT_EQ(quests[0].TargetCount, asked) << seen;
    EXPECT_EQ(quests[0].CountLeft(), asked) << seen;
  }
}

TEST(ItemCollectionDraw, EachQuestHasItsOwnMainKindAndLookAlikesAreOne) {
  // Folded, this is cheese 4 + 8 = 12, doughnut 12 and apple 20: exactly three main kinds for
  // three quests. Chance can change only their order, so the unordered match must hold for every
  // seed.
  const gameplay::TargetCensus preview = {
      {K::Visuals_Cheese_, 4}, {K::Visuals_CheeseBig_, 8}, {K::donutNew, 12}, {K::Apple, 20}};
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    const QuestList quests = DrawQuests(preview, 3, kLookAlikes, random);
    EXPECT_THAT(Kinds(quests),
                testing::UnorderedElementsAre(K::Visuals_Cheese_, K::Visuals_Doughnut_, K::Apple));
  }
}

TEST(ItemCollectionDraw, TooFewMainKindsMakeFewerQuestsAndAnEmptyPreviewNone) {
  Random random;
  EXPECT_THAT(
      Kinds(DrawQuests({{K::Visuals_Cheese_, 4}, {K::Visuals_CheeseBig_, 4}, {K::Orange, 9}}, 3,
                       kLookAlikes, random)),
      testing::UnorderedElementsAre(K::Visuals_Cheese_, K::Orange));
  EXPECT_TRUE(DrawQuests({}, 3, kLookAlikes, random).empty());
  // The only kind on offer already has a quest, so there is nothing left to give and the result is
  // empty.
  EXPECT_FALSE(GetRandomItem({{K::Apple, 4}}, {ItemCollectionQuest(K::Apple, 1)}, {}, random));
}

TEST(ItemCollectionReview, AMissingKindIsReplacedWithItsNumbersAndNoQuestAsksForMoreThanIsThere) {
  QuestList quests = {ItemCollectionQuest(K::Apple, 6), ItemCollectionQuest(K::Orange, 5),
                      ItemCollectionQuest(K::Visuals_Pear_, 2)};
  quests[0].SetCountLeft(4);
  // A count left of 0 marks the pear quest completed. Pears are missing from the census below too,
  // so only completion keeps this quest from being replaced.
  quests[2].SetCountLeft(0);
  Random random;
  // Apples are gone from the coming levels; oranges and cheese remain, oranges too few.
  ReviewQuests(quests, {{K::Orange, 3}, {K::Visuals_CheeseBig_, 9}}, kLookAlikes, random);
  // Oranges already have a quest, so cheese, the main kind of the big cheese, is the one
  // replacement possible. The quest keeps its 6 asked and 4 left, as 9 cheeses cover the 4.
  EXPECT_EQ(quests[0].SliceTargetType, K::Visuals_Cheese_);
  EXPECT_EQ(quests[0].TargetCount, 6);
  EXPECT_EQ(quests[0].CountLeft(), 4);
  // Only the count left drops, from 5 to the 3 oranges there are; the full count stays 5.
  EXPECT_EQ(quests[1].CountLeft(), 3);
  EXPECT_EQ(quests[1].TargetCount, 5);
  // A completed quest is left alone.
  EXPECT_EQ(quests[2].SliceTargetType, K::Visuals_Pear_);
}

TEST(ItemCollectionFile, QuestsReadBackAsTheyWereWrittenAndACountLeftOf0IsDone) {
  QuestList quests = {ItemCollectionQuest(K::Apple, 6), ItemCollectionQuest(K::Safecase, 2)};
  quests[0].SetCountLeft(2);
  quests[1].SetCountLeft(-3);
  const std::string text = WriteQuests(quests);
  // Kinds are stored as numbers, Apple as 2, so renumbering the enum would change the meaning of
  // files already written.
  EXPECT_TRUE(text.starts_with("[\n  {\n    \"SliceTargetType\": 2,\n")) << text;
  EXPECT_LT(text.find("TargetCount"), text.find("IsCompleted"));
  EXPECT_LT(text.find("IsCompleted"), text.find("CountLeft"));
  const auto read = ReadQuests(text);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].SliceTargetType, K::Apple);
  EXPECT_EQ((*read)[0].TargetCount, 6);
  EXPECT_EQ((*read)[0].CountLeft(), 2);
  EXPECT_TRUE((*read)[1].IsCompleted());
  // What the file says of completion is not believed.
  const auto lying = ReadQuests(
      R"([{"SliceTargetType": 2, "TargetCount": 3, "IsCompleted": true, "CountLeft": 3}])");
  ASSERT_TRUE(lying);
  // With 3 still left the quest is open, whatever its IsCompleted field says.
  EXPECT_FALSE((*lying)[0].IsCompleted());
}

TEST(ItemCollectionFile, AFileThatCannotBeTrustedIsTreatedAsAbsent) {
  // Covers empty and cut-off text, an object where a list belongs, kinds 9999 and 0, target counts
  // of 0 and below, and a kind given by name. Each yields an empty optional, not an exception, so
  // a caller can go on as if no quests were stored.
  for (
      const char* text : {
          "",
          "[{\"SliceTargetType\": 2, \"TargetCount\": 3,",
          "{}",
          R"([{"SliceTargetType": 9999, "TargetCount": 3, "IsCompleted": false, "CountLeft": 3}])",
          R"([{"SliceTargetType": 0, "TargetCount": 3, "IsCompleted": false, "CountLeft": 3}])",
          R"([{"SliceTargetType": 2, "TargetCount": 0, "IsCompleted": true, "CountLeft": 0}])",
          R"([{"SliceTargetType": 2, "TargetCount": -4, "IsCompleted": true, "CountLeft": 0}])",
          R"([{"SliceTargetType": "Apple", "TargetCount": 3, "IsCompleted": false, "CountLeft": 3}])",
      }) {
    EXPECT_FALSE(ReadQuests(text)) << text;
  }
  // The two cheeses add up, 2 + 3 = 5. ElementsAre checks order too: Apple comes first although it
  // is listed last.
  EXPECT_THAT(
      MainKinds({{K::Visuals_CheeseBig_, 2}, {K::Visuals_Cheese_, 3}, {K::Apple, 1}}, kLookAlikes),
      ElementsAre(Pair(K::Apple, 1), Pair(K::Visuals_Cheese_, 5)));
}

}  // namespace
}  // namespace dorvent::progression
