/*
 * Follows the three quests from the draw, through the cuts reported to their controller, to the
 * payout at a menu, and compares the list in memory with the file that keeps it. Saved reads the
 * file, Numbers makes either list comparable, and CompleteAll finishes the quests without playing.
 * Most tests then use "relaunch kill", after which only what was already written counts. Coins are
 * therefore read or set before the relaunch, whose menu makes the payout.
 */
#include <filesystem>
#include <fstream>

#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "engine/ui/rect.h"
#include "journeys/journey.h"
#include "platform/data_folder.h"
#include "progression/item_collection/item_collection_controller.h"

namespace dorvent::test {
namespace {

using progression::ItemCollectionController;
using progression::QuestList;

// Paid once for the whole set, not per quest: 100 coins become 350.
constexpr int kReward = 250;

class ItemCollectionPlay : public Journey {
 protected:
  static ItemCollectionController& Quests() { return *ItemCollectionController::Instance(); }

  /// What the quests' file holds, as counts left; absent without a file.
  static std::optional<QuestList> Saved() {
    // No file gives an empty result without a failure, while a file that cannot be read fails the
    // expectation below.
    const auto text = TheDevice().files().Read(ItemCollectionController::kFile);
    if (!text) return std::nullopt;
    auto quests = progression::ReadQuests(*text);
    EXPECT_TRUE(quests) << *text;
    return quests;
  }

  // Reduces quests to pairs of kind and count left, in list order, so two lists match only if
  // their order does too.
  static std::vector<std::pair<int, int>> Numbers(const QuestList& quests) {
    std::vector<std::pair<int, int>> numbers;
    for (const auto& quest : quests) {
      numbers.emplace_back(static_cast<int>(quest.SliceTargetType), quest.CountLeft());
    }
    return numbers;
  }

  /// Every quest is cut to its end, as targets of its kind would be.
  static void CompleteAll() {
    // A copy, so the loop does not walk the controller's own list while the reported cuts change
    // it.
    const QuestList quests = Quests().Quests();
    for (const auto& quest : quests) {
      // Reports the full target whatever was cut before, so a quest already begun is finished as
      // well.
      for (int i = 0; i < quest.TargetCount; ++i)
        Quests().ReportCut(quest.SliceTargetType);
    }
  }
};

TEST_F(ItemCollectionPlay, ThreeQuestsAreKeptAcrossARelaunchAndPaidOnce) {
  Launch({.cohort = "quests", .level = 1});
  ASSERT_TRUE(Quests().IsActive());
  const QuestList drawn = Quests().Quests();
  ASSERT_EQ(drawn.size(), 3u);
  ASSERT_TRUE(Saved());
  EXPECT_EQ(Numbers(*Saved()), Numbers(drawn));
  EXPECT_TRUE(SeesText("QUESTS"));

  // A level played for real counts its cuts, and they are kept through a kill.
  Do("play 1");
  const auto played = Numbers(Quests().Quests());
  Do("relaunch kill; until menu; wait 0.5");
  EXPECT_EQ(Numbers(Quests().Quests()), played);
  // Which quest a level advances depends on its targets, so the sums over all three are compared:
  // a single counted cut is enough.
  int left = 0;
  for (const auto& quest : Quests().Quests())
    left += quest.CountLeft();
  int asked = 0;
  for (const auto& quest : drawn)
    asked += quest.CountLeft();
  EXPECT_LT(left, asked) << "a played level cut nothing that the quests ask for";

  // Done to their ends, they pay at the next menu, once.
  CompleteAll();
  const int coins = State("coins");
  Do("relaunch kill; until menu");
  // The payout is still running here, and the tap that follows must not start the level beneath
  // it.
  EXPECT_TRUE(Quests().CreatingQuests());
  Do("tap 0.5 0.6; wait 3");
  EXPECT_EQ(Phase(), "menu") << "a tap started the level under the payout";
  EXPECT_EQ(State("coins"), coins + kReward);
  ASSERT_EQ(Quests().Quests().size(), 3u);
  for (const auto& quest : Quests().Quests())
    EXPECT_FALSE(quest.IsCompleted());
  // A further launch finds fresh quests and the same coins, which shows that the payout was stored
  // along with its reward.
  Do("relaunch kill; until menu; wait 3");
  EXPECT_EQ(State("coins"), coins + kReward);
  EXPECT_FALSE(Quests().CreatingQuests());
}

TEST_F(ItemCollectionPlay, AKillDuringThePayoutNeitherLosesNorDoublesIt) {
  // Counted from the menu at which the payout starts, and closest together around one second.
  for (const double killAt : {0.2, 0.98, 1.0, 1.02, 1.05, 1.2, 1.4, 2.0}) {
    SCOPED_TRACE(killAt);
    Launch({.cohort = "quests", .level = 4, .coins = 100});
    CompleteAll();
    // The first relaunch brings the payout on and the second cuts it short. Whichever side of the
    // grant the kill falls on, the sum must come to 350.
    Do("relaunch kill; until menu; wait " + std::to_string(killAt) + "; relaunch kill; until menu");
    Do("wait 3");
    EXPECT_EQ(State("coins"), 100 + kReward);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Numbers(*Saved()), Numbers(Quests().Quests()));
    ASSERT_EQ(Quests().Quests().size(), 3u);
    for (const auto& quest : Quests().Quests())
      EXPECT_FALSE(quest.IsCompleted());
  }
}

TEST_F(ItemCollectionPlay, AKillWhileTheQuestsAreDrawnLeavesAWholeFileOrNone) {
  // Steps through the time after the win in sixtieths of a second: 42 frames make a wait of 0.7 s.
  for (int frames = 0; frames < 90; frames += 7) {
    SCOPED_TRACE(frames);
    Launch({.cohort = "quests", .level = 0});
    Do("run; until won; wait " + std::to_string(frames / 60.0) + "; relaunch kill; until menu");
    const auto saved = Saved();
    // Read at the menu after the kill, by which time a file must exist even if the kill came
    // before it was written.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 3u);
    EXPECT_EQ(Numbers(*saved), Numbers(Quests().Quests()));
  }
}

TEST_F(ItemCollectionPlay, ThePreviewOfTheComingLevelsLeavesTheLevelAsItWas) {
  for (const int level : {1, 6, 17}) {
    SCOPED_TRACE(level);
    Launch({.cohort = "mission", .level = level});
    // The same level in another cohort gives the target and piece counts to compare with.
    const Json plain = Do("state");
    Launch({.cohort = "quests", .level = level});
    ASSERT_FALSE(Quests().Quests().empty());
    const Json previewed = Do("state");
    EXPECT_EQ(previewed["level"].As<int>(), level);
    // Level 6 must have seed 129; a seed left over from a previewed level would differ.
    EXPECT_EQ(Values().levelSeed.Value, level + 123);
    EXPECT_EQ(previewed["targets"].As<int>(), plain["targets"].As<int>());
    EXPECT_EQ(previewed["pieces"].As<int>(), plain["pieces"].As<int>());
    // Stored as it is, not as any level of the preview.
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("level"), level);
  }
}

TEST_F(ItemCollectionPlay, TheBundlesBadgeStaysBesideTheQuests) {
  const std::filesystem::path cohort =
      std::filesystem::path(testing::TempDir()) / "quests_with_bundle.json";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the launch reads it.
  std::ofstream(cohort) << R"({
    "IAPPromptOfferConfig": {"FirstTimeAppearance": 2},
    "OptimizationS6Config": {"IsUIMakeoverEnabled": true},
    "OptimizationS7Config": {"IsIAPPromptOfferEnabled": true, "IsItemCollectionEnabled": true}
  })";
  Launch({.cohort = cohort.string(), .level = 3});
  Do("wait 6");
  ClickWhenShown("NoThanksBundle");
  Do("wait 1.5");
  ASSERT_TRUE(SeesButton("BundleBadge"));
  ASSERT_TRUE(Quests().MainMenuUI().active());
  const auto& list = *Quests().MainMenuUI().GetComponent<ui::Rect>();
  // Divided so that it can be compared with the badge's left edge: an x of 432 becomes 0.8.
  const float listRight = list.ScreenPoint(list.size() / 2.0f).x / 540;
  // Stays 0 if the badge is not among the buttons, which fails the comparison below.
  float badgeLeft = 0;
  const Json shown = Do("ui");
  for (const Json& button : shown["buttons"].items()) {
    if (button["name"].As<std::string>() == "BundleBadge") {
      badgeLeft = button["rect"].items()[0].As<float>();
    }
  }
  EXPECT_GT(badgeLeft, listRight);
  EXPECT_GT(listRight, 0.75f);
}

TEST_F(ItemCollectionPlay, AnyThreeLevelsInARowHoldThreeKindsForTheQuests) {
  // A launch of its own for every starting level, so each draw is made from that level on.
  for (int level = 1; level <= 120; ++level) {
    Launch({.cohort = "quests", .level = level});
    EXPECT_EQ(Quests().Quests().size(), 3u) << "level " << level;
  }
}

TEST_F(ItemCollectionPlay, AFreshGameStartsWithoutQuestsAndADamagedFileIsDrawnAnew) {
  Launch({.cohort = "quests", .level = 0});
  EXPECT_FALSE(Quests().IsActive());
  EXPECT_FALSE(Saved());
  // JSON broken off in the middle; the level played next must replace it with a whole file of
  // three quests.
  TheDevice().files().Write(ItemCollectionController::kFile, "[{\"SliceTargetType\": 2,");
  Do("play 1");
  ASSERT_TRUE(Saved());
  EXPECT_EQ(Saved()->size(), 3u);
}

}  // namespace
}  // namespace dorvent::test
