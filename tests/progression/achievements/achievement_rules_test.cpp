/*
 * Checks how long-term achievements count, store, pay and show progress. What a level reports
 * gathers as temporary units in the manager; a commit on a win moves them into the stored entries
 * and pays the completed tiers, and the end screen step then picks what the win panel plays. Tests
 * write the preferences first and then call Make, because the manager reads its entries as its
 * scene starts, and they destroy one manager before making the next. The menu widget and the win
 * panel are attached on request, with plain nodes as their parts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "platform/preferences.h"
#include "progression/achievements/achievement_screens.h"
#include "progression/achievements/long_term_achievement_manager.h"
#include "services/bonus_services.h"
#include "services/pet_service.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;
using testing::ElementsAre;

// Needed values and coins pair up by position, so both lists must have the same length: {3, 5}
// with {10, 20} makes a first tier of 3 units that pays 10 and a second of 5 units that pays 20.
LTAchievementData Achievement(int id, std::string filter, LTAchievementType type,
                              std::vector<int> needed, std::vector<int> coins) {
  LTAchievementData data;
  data.achievementID = id;
  data.filterID = std::move(filter);
  data.title = "achievements.title.slices";
  data.achievementType = type;
  data.neededValues = std::move(needed);
  for (const int value : coins) {
    // Each tier has a reward list of its own, here with a single coin entry.
    data.rewards.push_back({{{LTAchievementRewardType::Coin, value}}});
  }
  data.iconUnCompleted = "🔪";
  data.iconCompleted = "🔪";
  return data;
}

/// Pieces (needed 3 and 5, paying 10 and 20) that never count money, fruit that counts apples and
/// oranges, clean landings, falls and won levels.
LongTermAchievementsConfig Config() {
  LongTermAchievementsConfig config;
  auto pieces = Achievement(1, "pieces", LTAchievementType::SliceThroughXPieces, {3, 5}, {10, 20});
  pieces.excludeTargetTypeList = {MissionSliceTargetType::Money};
  auto fruit = Achievement(2, "fruit", LTAchievementType::SliceThroughXType, {4}, {40});
  fruit.multipleSliceTargetType = {MissionSliceTargetType::Apple, MissionSliceTargetType::Orange};
  // The order matters: tests reach entries by position, such as 0 for the pieces, 3 for the falls
  // and 4 for the won levels, and the rebuilt queue is expected to be 1-2-3-4-5. Another entry
  // would change the expected queues.
  config.achievementDataList = {
      pieces,
      fruit,
      Achievement(3, "clean", LTAchievementType::DoNotTouchTheGround, {2}, {300}),
      Achievement(4, "fall", LTAchievementType::FallForXSeconds, {10}, {400}),
      Achievement(5, "levels", LTAchievementType::LevelBeat, {1, 1}, {500, 600}),
  };
  return config;
}

// A wheel of fortune that asks to appear, which has to keep the widget hidden. The calls that
// would change its canvas do nothing.
class WheelDue final : public Component, public services::WheelOfFortuneService {
 public:
  void EnableCanvas() override {}
  void DisableCanvas() override {}
  void Setup() override {}
  bool IsNeedToAppear() const override { return true; }
  bool IsLevelActive() const override { return false; }
};

/// A pet whose own screen is open.
class PetScreenOpen final : public Component, public services::PetService {
 public:
  int CurrentFoodCount() const override { return 0; }
  int CurrentFoodBucketSize() const override { return 1; }
  bool IsTutorialIntroduced() const override { return true; }
  bool IsTutorialStart() const override { return false; }
  void SetTutorialStart(bool /*start*/) override {}
  bool IsOnAvatarScreen() const override { return true; }
  Promise ShowNewMonsterUI() override { return Promise::Resolved(); }
  void CloseFoodCounter(bool /*onOff*/) override {}
  void CloseAvatarButton(bool /*onOff*/) override {}
};

class Achievements : public test::EngineTest {
 protected:
  Achievements() {
    Shared<core::RemoteConfiguration>().S4Config.IsLongTermAchievementsEnabled = true;
  }

  /// A manager and its step, as a new scene has them, with the menu's widget if asked for.
  LongTermAchievementManager& Make(bool withWidget = false, bool withPanel = false) {
    LongTermAchievementManager* made = nullptr;
    // The config and the step are set inside the callback, before the frame below in which the
    // manager reads its list. The pointer carries the manager out of it.
    Assemble([&] {
      Object& object = NewObject("LongTermAchievementManager");
      auto& step = object.Add<EndScreenFeatureLTAchievement>();
      made = &object.Add<LongTermAchievementManager>();
      made->config = &config;
      made->endScreenFeature = step;
      if (withWidget) AddWidget(*made);
      if (withPanel) AddWinScreen(*made);
    });
    // The list is read from the store when the scene starts.
    RunFrames(1);
    return *made;
  }

  void AddWidget(LongTermAchievementManager& manager) {
    const auto canvas = ui::ScreenCanvas("Widget");
    auto& widget = manager.object().Add<LongTermAchievementsMainScreen>();
    widget.config = &config;
    widget.manager = manager;
    widget.myCanvas = canvas;
    const auto image = [&](const char* name) { return Handle<ui::Image>(ui::Box(canvas, name)); };
    widget.achievementBackground = {image("BackgroundGrey"), image("BackgroundCompleted")};
    widget.achievementIcon = {image("IconGrey"), image("IconCompleted")};
    widget.progressText = ui::Label(canvas, "Progress", "0");
    widget.progressDividerText = ui::Label(canvas, "Divider", "/0");
    widget.counterObject = ui::Node(canvas, "Counter").object();
    widget.fxShineObject = ui::Node(canvas, "Shine").object();
    widget.trailMoveArea = ui::Node(canvas, "Area").Sized({100, 10}).rect();
    widget.trailRect = ui::Node(canvas, "Trail").Sized({10, 10}).rect();
    manager.mainScreen = widget;
    // Starts hidden, so a canvas found enabled later was enabled by the widget itself.
    canvas->SetEnabled(false);
  }

  /// The panel and its continue button, with the shortest timings.
  void AddWinScreen(LongTermAchievementManager& manager) {
    const auto canvas = ui::ScreenCanvas("Panel");
    auto& panel = canvas.Add<LongTermAchievementWinScreen>();
    panel.config = &config;
    panel.manager = manager;
    panel.myCanvas = canvas;
    const auto node = [&](const char* name) { return Handle<Object>(ui::Node(canvas, name)); };
    const auto image = [&](const char* name) { return Handle<ui::Image>(ui::Box(canvas, name)); };
    const auto label = [&](const char* name) {
      return Handle<ui::Text>(ui::Label(canvas, name, ""));
    };
    panel.achievementIconGrayed = image("IconGrey");
    panel.achievementIconCompleted = image("IconCompleted");
    panel.achievementBackgroundCompleted = image("BackgroundCompleted");
    // The loop goes over the addresses of the handles so that each one is assigned a new node. The
    // nodes can share a name because the tests reach them through the panel's fields.
    for (auto* part : {&panel.parentObject, &panel.iconBackgroundObject, &panel.iconObject,
                       &panel.counterObject, &panel.godRayObject, &panel.fxShineObject,
                       &panel.fxConfettiObject, &panel.rewardObject}) {
      *part = node("Part");
    }
    panel.achievementTitle = label("Title");
    panel.progressText = label("Progress");
    panel.progressDividerText = label("Divider");
    panel.rewardAmountText = label("Reward");
    panel.trailMoveArea = ui::Node(canvas, "Area").Sized({100, 10}).rect();
    panel.trailRect = ui::Node(canvas, "Trail").Sized({10, 10}).rect();
    manager.winScreen = panel;
    manager.continueButton = node("Continue");
    // Starts hidden and at no size, so that finding the button active at scale 1 later proves that
    // the panel brought it in.
    manager.continueButton->SetLocalScale(0);
    manager.continueButton->SetActive(false);
  }

  // An entry reads as completed tiers, a dash, and units towards the next tier: "1-2" is one tier
  // done and 2 units into the second.
  static std::string Kept(int id) { return Prefs().GetString(fmt::format("LTA_{}", id)); }

  // One cut is reported under both slice types, as the pieces listen to the first and the fruit to
  // the second. An achievement counts only reports of its own type, so no cut counts twice for it.
  static void Cut(LongTermAchievementManager& manager, MissionSliceTargetType kind, int times) {
    for (int i = 0; i < times; ++i) {
      manager.Progress(LTAchievementType::SliceThroughXPieces, kind, 1, true);
      manager.Progress(LTAchievementType::SliceThroughXType, kind, 1, true);
    }
  }

  // The manager, the widget and the panel hold pointers to this object, so a test that needs
  // another configuration edits it before calling Make.
  LongTermAchievementsConfig config = Config();
};

TEST_F(Achievements, AWonLevelCommitsItsUnitsAndOwesEachTierCompletedOnce) {
  struct Case {
    std::string kept;  ///< Of the pieces, before the level.
    int cuts;
    std::string after;
    int coins;
  };
  // Needed 3 then 5, paying 10 then 20: the excess carries into the next tier, and units stop
  // counting once both are done.
  for (const Case& c :
       {Case{"", 2, "0-2", 0}, Case{"", 5, "1-2", 10}, Case{"1-4", 1, "2-0", 20},
        Case{"", 8, "2-0", 30}, Case{"", 20, "2-0", 30}, Case{"2-0", 4, "2-0", 0}}) {
    SCOPED_TRACE(c.kept + " + " + std::to_string(c.cuts));
    // This also clears the entry of the won levels, so their first tier is completed, and pays its
    // 500, in every case.
    Prefs().DeleteAll();
    if (!c.kept.empty()) Prefs().SetString("LTA_1", c.kept);
    auto& manager = Make();
    Cut(manager, MissionSliceTargetType::Brick, c.cuts);
    const int before = Coins().total();
    manager.CommitLevel();
    EXPECT_EQ(Kept(1), c.after);
    // The level's unit of the won levels pays 500 as well, since it completes their first tier.
    EXPECT_EQ(Coins().total() - before, c.coins + 500);
    // The step that follows, and another commit, pay nothing more.
    manager.OnGameSuccess();
    manager.CommitLevel();
    EXPECT_EQ(Coins().total() - before, c.coins + 500);
    EXPECT_EQ(Kept(1), c.after);
    manager.object().DestroyNow();
  }
}

TEST_F(Achievements, ALevelThatIsNotWonCommitsNothing) {
  Prefs().SetString("LTA_1", "0-2");
  auto& manager = Make();
  Cut(manager, MissionSliceTargetType::Apple, 4);
  // Enough to complete the falls, which need 10. With a commit that would pay 400, and the four
  // apples would take the pieces from 0-2 to 1-3, so the checks below would notice one.
  manager.ReportFallTimer(30);
  const int before = Coins().total();
  // The scene reloads: what the level reported goes with it.
  manager.object().DestroyNow();
  // The new manager reads the store afresh, so its zero temporary units show that nothing was
  // carried over in memory or in the preferences.
  auto& next = Make();
  EXPECT_EQ(Kept(1), "0-2");
  EXPECT_FALSE(Prefs().HasKey("LTA_4"));
  EXPECT_EQ(next.FindLive("pieces")->currentTemporary, 0);
  EXPECT_EQ(Coins().total(), before);
}

TEST_F(Achievements, StoredProgressThatDoesNotReadCountsAsMissing) {
  // The pieces have two tiers, so 2 is the furthest a state can be.
  for (const std::string text : {"x-1", "1", "", "1-", "-1", "3-0", "1-2-3", "1--2", " 1-2"}) {
    SCOPED_TRACE(text);
    Prefs().SetString("LTA_1", text);
    auto& manager = Make();
    EXPECT_EQ(manager.FindLive("pieces")->state, 0);
    EXPECT_EQ(manager.FindLive("pieces")->currentValue, 0);
    // The next commit writes a good entry over it.
    Cut(manager, MissionSliceTargetType::Apple, 1);
    manager.CommitLevel();
    // The one apple counts from zero: nothing of the damaged text, not even a number that could be
    // read, gets into the new entry.
    EXPECT_EQ(Kept(1), "0-1");
    manager.object().DestroyNow();
  }
  // A well-formed entry as the counterpart, to show that the rejections above are not simply a
  // store that is never read.
  Prefs().SetString("LTA_1", "1-4");
  EXPECT_EQ(Make().FindLive("pieces")->currentValue, 4);
}

TEST_F(Achievements, ReportsCountOnlyForTheirOwnKindsOfAchievement) {
  auto& manager = Make();
  Cut(manager, MissionSliceTargetType::Apple, 2);
  Cut(manager, MissionSliceTargetType::Orange, 1);
  Cut(manager, MissionSliceTargetType::Money, 3);
  Cut(manager, MissionSliceTargetType::Brick, 1);
  // Two apples, an orange and a brick make 4, as the three cuts of money are excluded. The fruit
  // leaves out the brick too and has 3. Nothing has been won yet, so the won levels stay at 0.
  EXPECT_EQ(manager.FindLive("pieces")->currentTemporary, 4);
  EXPECT_EQ(manager.FindLive("fruit")->currentTemporary, 3);
  EXPECT_EQ(manager.FindLive("levels")->currentTemporary, 0);
  EXPECT_FALSE(manager.FindLive("fall")->isChanged);

  // Falls add up to whole seconds, and what is over a second is dropped.
  for (const float seconds : {0.6f, 0.6f, 0.5f, 0.3f, 0.3f}) {
    manager.ReportFallTimer(seconds);
  }
  EXPECT_EQ(manager.FindLive("fall")->currentTemporary, 2);
  // The sum of all the falls is 2.3, so a kept remainder would give 2 seconds as well. It is this
  // zero that shows the remainder was dropped.
  EXPECT_EQ(manager.FallTime(), 0);
}

// Setting progress writes the state and the value directly, past the temporary units, but has to
// follow the same matching of type and target kind as a report.
TEST(LTAchievementProgress, IsSetOnlyWhereTheSameReportWouldCount) {
  const LongTermAchievementsConfig config = Config();
  const struct {
    int index;
    LTAchievementType type;
    MissionSliceTargetType kind;
    bool set;
  } cases[] = {
      {0, LTAchievementType::SliceThroughXPieces, MissionSliceTargetType::Brick, true},
      {0, LTAchievementType::SliceThroughXPieces, MissionSliceTargetType::Money, false},
      {0, LTAchievementType::SliceThroughXType, MissionSliceTargetType::Brick, false},
      {1, LTAchievementType::SliceThroughXType, MissionSliceTargetType::Orange, true},
      {1, LTAchievementType::SliceThroughXType, MissionSliceTargetType::Brick, false},
      {4, LTAchievementType::LevelBeat, MissionSliceTargetType::None, true},
      {4, LTAchievementType::FallForXSeconds, MissionSliceTargetType::None, false},
  };
  for (const auto& [index, type, kind, set] : cases) {
    SCOPED_TRACE(config.achievementDataList[index].filterID);
    LTAchievement achievement(config.achievementDataList[index]);
    // A start value unlike the one being set tells a refused call, which leaves 0 and 2, from an
    // accepted one, which leaves 1 and 1.
    achievement.currentValue = 2;
    achievement.SetProgressToEligibleQuests(type, kind, 1, 1);
    EXPECT_EQ(achievement.state, set ? 1 : 0);
    EXPECT_EQ(achievement.currentValue, set ? 1 : 2);
    // Set progress must not look like progress made in a level, or a later commit would treat it
    // as such.
    EXPECT_FALSE(achievement.isChanged);
    EXPECT_EQ(achievement.currentTemporary, 0);
  }
}

TEST_F(Achievements, AWinWithoutACheckpointLandingCountsForTheCleanLandings) {
  for (const bool landed : {false, true}) {
    Prefs().DeleteAll();
    auto& manager = Make();
    if (landed) manager.ReportGroundTouch();
    manager.CommitLevel();
    // After a landing the entry is still written, as "0-0": a commit stores achievements that did
    // not move too.
    EXPECT_EQ(Kept(3), landed ? "0-0" : "0-1");
    // The landing has no bearing on the won levels. Their first tier needs a single win, so one
    // commit completes it and leaves no units over.
    EXPECT_EQ(Kept(5), "1-0");
    manager.object().DestroyNow();
  }
}

TEST_F(Achievements, AchievementsThatMovedTakeTurnsOnTheWinScreen) {
  std::vector<int> shown;
  for (int level = 0; level < 3; ++level) {
    auto& manager = Make();
    Cut(manager, MissionSliceTargetType::Brick, 1);
    manager.ReportFallTimer(1);
    // Keeps the clean landings from moving, so that they do not compete for a turn.
    manager.ReportGroundTouch();
    manager.CommitLevel();
    // Pieces and falls moved, and the first win completed a tier of the won levels; later ones
    // find that complete for good.
    const std::vector<int> queue = manager.GetAchievementQueList();
    const auto& list = manager.Achievements();
    // Positions 0 and 3 are the pieces and the falls, with the IDs 1 and 4.
    std::vector<const LTAchievement*> moved{list[0].get(), list[3].get()};
    const LTAchievement* pick = manager.GetAchievementToShowOnEndScreen(false, {}, moved);
    ASSERT_NE(pick, nullptr);
    shown.push_back(pick->achievementID);
    // The shown achievement goes to the back of the queue. From 1-2-3-4-5, showing 1 gives
    // 2-3-4-5-1, then showing 4 gives 2-3-5-1-4, and showing 1 again gives 2-3-5-4-1.
    manager.UpdateAchievementQueList(pick->achievementID);
    manager.object().DestroyNow();
  }
  EXPECT_THAT(shown, ElementsAre(1, 4, 1));
  EXPECT_EQ(Prefs().GetString("LTA_QUE"), "2-3-5-4-1");
}

TEST_F(Achievements, AQueueThatDoesNotFitTheAchievementsIsRebuilt) {
  auto& manager = Make();
  // Too short, too long, not a number, empty, and at last one that fits and has to keep its own
  // order.
  for (const std::string text : {"1-2-3", "1-2-3-4-5-6", "1-2-x-4-5", "", "5-4-3-2-1"}) {
    SCOPED_TRACE(text);
    Prefs().SetString("LTA_QUE", text);
    const std::string fitting = text == "5-4-3-2-1" ? text : "1-2-3-4-5";
    // Asking for the queue is also what repairs it: the call returns the rebuilt text and stores
    // it, without a level being won.
    EXPECT_EQ(manager.GetAchievementQueString(), fitting);
    EXPECT_EQ(Prefs().GetString("LTA_QUE"), fitting);
  }
}

TEST_F(Achievements, TheStepEndsAtOnceWhenNothingMovedOrNothingInTheQueueMatches) {
  // Nothing moved: a win only counts for the won levels, which are complete for good.
  Prefs().SetString("LTA_5", "2-0");
  auto& idle = Make();
  // Without this the win would count as a clean landing, and something would have moved.
  idle.ReportGroundTouch();
  idle.OnGameSuccess();
  EXPECT_TRUE(idle.endScreenFeature->Completed());
  idle.object().DestroyNow();

  // A queue of the right length that names none of them.
  Prefs().SetString("LTA_QUE", "7-8-9-10-11");
  auto& lost = Make();
  Cut(lost, MissionSliceTargetType::Brick, 1);
  lost.ReportGroundTouch();
  // There is no CommitLevel before this, so the step itself makes the commit. The stored "0-1"
  // below shows that progress is kept even when there is nothing to show.
  lost.OnGameSuccess();
  EXPECT_TRUE(lost.endScreenFeature->Completed());
  EXPECT_EQ(Kept(1), "0-1");
}

TEST_F(Achievements, TheWidgetShowsTheAchievementNearestItsNextTier) {
  Prefs().SetString("LTA_1", "1-1");  // 1 of 5
  Prefs().SetString("LTA_2", "0-2");  // 2 of 4
  Prefs().SetString("LTA_3", "0-1");  // 1 of 2: as near, but later
  auto& manager = Make(true);
  RunFrames(2);
  // The fruit is halfway, at 2 of 4, against 1 of 5 for the pieces. The clean landings are halfway
  // too, and the tie goes to the earlier entry.
  EXPECT_EQ(manager.mainScreen->Selected(), manager.FindLive("fruit"));
  EXPECT_TRUE(manager.mainScreen->myCanvas->enabled());
  // The selection is there after two frames, but the count and the fill are animated and need time
  // to arrive.
  RunSeconds(2);
  EXPECT_EQ(manager.mainScreen->progressText->text(), "2");
  EXPECT_EQ(manager.mainScreen->progressDividerText->text(), "/4");
  EXPECT_FLOAT_EQ(manager.mainScreen->AchievementIconCompleted().fillAmount, 0.5f);
}

TEST_F(Achievements, TheWidgetStaysHiddenWithNoAchievementsWhileTheWheelIsDueOrThePetScreenOpen) {
  // Emptied before Make, so that the manager finds no achievements when it reads its list.
  config.achievementDataList.clear();
  auto& empty = Make(true);
  RunFrames(2);
  EXPECT_EQ(empty.mainScreen->Selected(), nullptr);
  EXPECT_FALSE(empty.mainScreen->myCanvas->enabled());
  empty.object().DestroyNow();

  // The list can be replaced here because the manager that pointed to it has just been destroyed.
  config = Config();
  for (const bool wheel : {true, false}) {
    SCOPED_TRACE(wheel ? "the wheel is due" : "the pet screen is open");
    Object* blocker = nullptr;
    // The blocker exists before the manager does, so the widget meets it on its very first setup.
    Assemble([&] {
      blocker = &NewObject("Blocker");
      if (wheel) {
        blocker->Add<WheelDue>();
      } else {
        blocker->Add<PetScreenOpen>();
      }
    });
    auto& manager = Make(true);
    // As long as the wait that the shown case gets below, so a widget that is merely slow to
    // appear would not pass as hidden.
    RunSeconds(2);
    EXPECT_FALSE(manager.mainScreen->myCanvas->enabled());
    // Neither shown nor animated.
    EXPECT_EQ(manager.mainScreen->progressText->text(), "0");
    blocker->DestroyNow();
    // Setup is run again by hand once the blocker is gone. The same manager then shows its widget,
    // so the blocker was all that held it back.
    manager.Setup();
    RunSeconds(2);
    EXPECT_TRUE(manager.mainScreen->myCanvas->enabled());
    manager.object().DestroyNow();
  }
}

TEST_F(Achievements, ThePanelPlaysEachCompletedTierInTurnAndThenOffersTheWayOn) {
  // The last tier of the pieces, and the first of the won levels.
  Prefs().SetString("LTA_1", "1-4");
  auto& manager = Make(false, true);
  // The pieces stand at 4 of 5, so the first cut completes their last tier and the other two are
  // dropped.
  Cut(manager, MissionSliceTargetType::Brick, 3);
  manager.ReportGroundTouch();
  const int before = Coins().total();
  manager.CommitLevel();
  EXPECT_EQ(Coins().total() - before, 20 + 500);
  // The total rises at the commit, while the balance follows only as the coins fly in. Taken after
  // the commit, this balance does not yet hold the 520.
  const int balance = Coins().balance();
  manager.OnGameSuccess();
  EXPECT_FALSE(manager.endScreenFeature->Completed());

  // The pieces' last tier: its own needed value as both count and maximum, and a full fill.
  const LongTermAchievementWinScreen& panel = *manager.winScreen;
  // Long enough for the first achievement to have played, and too short for the second to have
  // started.
  RunSeconds(3.5);
  EXPECT_THAT(manager.showedAchievementIds, ElementsAre(1));
  EXPECT_EQ(panel.progressText->text(), "5");
  EXPECT_EQ(panel.progressDividerText->text(), "/5");
  EXPECT_FLOAT_EQ(panel.achievementIconCompleted->fillAmount, 1);
  EXPECT_EQ(panel.rewardAmountText->text(), ui::WithCoin("$20"));
  EXPECT_FALSE(manager.continueButton->active());

  RunSeconds(6);
  EXPECT_THAT(manager.showedAchievementIds, ElementsAre(1, 5));
  EXPECT_EQ(panel.progressDividerText->text(), "/1");
  EXPECT_EQ(panel.rewardAmountText->text(), ui::WithCoin("$500"));
  EXPECT_TRUE(manager.continueButton->active());
  EXPECT_FLOAT_EQ(manager.continueButton->localScale().x, 1);
  // Both were counted in by their coin flights, and that is all that they pay.
  EXPECT_EQ(Coins().balance(), balance + 520);
  // The queue began as 1-2-3-4-5. Showing 1 moved it to the back, and showing 5 then put that
  // behind it.
  EXPECT_EQ(Prefs().GetString("LTA_QUE"), "2-3-4-1-5");

  manager.endScreenFeature->OnContinue();
  EXPECT_TRUE(manager.endScreenFeature->Completed());
  // Time for a late coin flight to land, which would show up as a balance above the expected one.
  RunSeconds(1);
  EXPECT_EQ(Coins().balance(), balance + 520);
  EXPECT_FALSE(manager.continueButton->active());
}

TEST_F(Achievements, ThePanelIsNotDrawnBeforeItGrowsNorOnceItHasShrunkAway) {
  // A rounded panel keeps its corners at any width, so a panel at no width shows as a sliver.
  auto& manager = Make(false, true);
  Cut(manager, MissionSliceTargetType::Brick, 1);
  manager.OnGameSuccess();
  const Object& back = *manager.winScreen->parentObject;
  // Half of the delay is checked first, while the panel must be inactive. The second half, the
  // growth and a small margin follow, so the checks hold for other timings in the configuration
  // too.
  RunSeconds(config.delayBeforeOpening / 2);
  EXPECT_FALSE(back.active()) << "still waiting to open";
  RunSeconds(config.delayBeforeOpening / 2 + config.backgroundScaleTime + 0.1f);
  EXPECT_TRUE(back.active());
  EXPECT_FLOAT_EQ(back.localScale().x, 1);

  manager.endScreenFeature->OnContinue();
  RunSeconds(config.backgroundScaleTime + 0.1f);
  // Shrunk to exactly zero on all axes, as a small remaining width would still show the rounded
  // corners.
  EXPECT_EQ(back.localScale(), Vec3(0));
}

}  // namespace
}  // namespace dorvent::progression
