/*
 * Checks when a mission is due, how its goal is sized from what a level holds, and how reports
 * from play move it to done or failed. The first fixture calls SizeGoal directly on a census and a
 * list of points. The second wires a SingularMission to its status panel and indicator: a test
 * edits the shared config and census, Setup picks a mission and sizes its goal, and the Report
 * calls then change the counter and the panel. Edits to config or census therefore come before
 * Setup. The last played type reaches the next choice through Prefs.
 */
#include "progression/mission/singular_mission.h"

#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/math/random.h"
#include "engine/scene/device.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/kit.h"
#include "platform/preferences.h"
#include "progression/mission/mission_status.h"
#include "support/engine_test.h"
#include "support/warning_log.h"

namespace dorvent::progression {
namespace {

using Kind = core::MissionSliceTargetType;
using testing::ElementsAre;
using testing::Pair;

// Both ends are counted: with an interval of 3 and a last level of 0, the levels 0, 1 and 2 fill
// it, so level 2 is due. After 2 the next is 4, not 3.
TEST(SingularMissionDue, AtTheIntervalFromTheLastOneCountingBothButNeverAtTheFirstLevel) {
  const struct {
    int level, last;
    bool due;
  } cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 2, false}, {4, 2, true}};
  for (const auto& [level, last, due] : cases) {
    EXPECT_EQ(SingularMission::IsDue(level, last, 3), due) << level << " after " << last;
  }
}

class MissionGoals : public testing::Test {
 protected:
  // SizeGoal gets the census by address and takes out the kinds it rejects, so a second call in
  // the same test starts from what the first one left.
  std::optional<MissionGoal> Size(MissionType type, int minimum = 3) {
    const Mission mission{.Type = type, .MinimumXFactor = minimum, .IsActive = true};
    return SizeGoal(config, mission, &census, points, random);
  }

  SingularMissionConfig config;
  // Two bricks are below the default minimum of 3 in Size, so there only apples and oranges can
  // carry a goal.
  SliceTargetCensus census{{Kind::Apple, 10}, {Kind::Brick, 2}, {Kind::Orange, 6}};
  // The course is measured from point to point: 30 to the second, then 5 to the third, since steps
  // of 4 and 3 at right angles make 5. That is 35 in all.
  std::vector<Vec3> points{{0, 0, 0}, {0, 0, 30}, {0, 4, 33}};
  Random random;
};

TEST_F(MissionGoals, KindsWithTooFewTargetsLeaveTheLevelsOwnCensusAndTheRestIsDividedDown) {
  EXPECT_FLOAT_EQ(DifficultyDivider(config, {}), 1.75f);
  // Ten apples and six oranges make 16, and 16 / 1.75 = 9.14 is cut down to 9. With the two bricks
  // it would be 18 / 1.75, which gives 10.
  EXPECT_EQ(Size(MissionType::SliceThroughXPieces)->missionTargetCount, 9) << "16 / 1.75";
  EXPECT_THAT(census, ElementsAre(Pair(Kind::Apple, 10), Pair(Kind::Orange, 6)));

  // Here kinds are counted and not pieces: 2 / 1.75 = 1.14 gives 1. Both kinds stay in the list
  // although one of them is enough.
  const auto different = Size(MissionType::SliceThroughXDifferentPieces);
  EXPECT_EQ(different->missionTargetCount, 1) << "2 / 1.75";
  EXPECT_THAT(different->sliceTargets,
              ElementsAre(SliceTarget{Kind::Apple, 0}, SliceTarget{Kind::Orange, 0}));

  const auto ofAKind = Size(MissionType::SliceThroughXType);
  EXPECT_EQ(ofAKind->sliceTarget.Count, 0);
  // The kind is drawn at random, so either result is accepted: 10 / 1.75 = 5.7 gives 5 apples, 6 /
  // 1.75 = 3.4 gives 3 oranges.
  EXPECT_EQ(ofAKind->missionTargetCount, ofAKind->sliceTarget.Type == Kind::Apple ? 5 : 3);
}

TEST_F(MissionGoals, LookAlikesAndExcludedKindsAreNoGoal) {
  census = {{Kind::Visuals_Cheese_, 4}, {Kind::Visuals_CheeseBig_, 5}, {Kind::Anvil, 4}};
  // The pair names the look-alike first and the kind it counts as second. The look-alike's entry
  // leaves the census, and its 5 pieces are not added to the 4 of the other.
  config.SameTargetTypes = {{Kind::Visuals_CheeseBig_, Kind::Visuals_Cheese_}};
  Mission mission{.Type = MissionType::SliceThroughXType, .IsActive = true};
  // With anvils excluded and the big cheese dropped, one kind remains, so the random draw has a
  // single outcome.
  mission.ExcludeMissionSliceTargetTypes = {Kind::Anvil};
  const auto goal = SizeGoal(config, mission, &census, points, random);
  EXPECT_EQ(goal->sliceTarget.Type, Kind::Visuals_Cheese_);
  EXPECT_THAT(census, ElementsAre(Pair(Kind::Visuals_Cheese_, 4)));
}

TEST_F(MissionGoals, ASlicingMissionNeedsACensusWithAKindLeftAndTheOthersDoNot) {
  for (const MissionType type :
       {MissionType::SliceThroughXPieces, MissionType::SliceThroughXDifferentPieces,
        MissionType::SliceThroughXType}) {
    // A minimum of 11 is above the largest count, the ten apples.
    EXPECT_EQ(Size(type, 11), std::nullopt) << MissionTypeName(type) << ": every kind filtered";
    const Mission mission{.Type = type, .IsActive = true};
    EXPECT_EQ(SizeGoal(config, mission, nullptr, points, random), std::nullopt)
        << MissionTypeName(type) << ": no census, as in the piggy bank's level";
  }
  const Mission ground{.Type = MissionType::DoNotTouchTheGround, .IsActive = true};
  // A condition that is either kept or broken has no number to reach, so the goal comes back with
  // singleCondition set and a target of 0, and a null census does not stop it.
  const auto untouched = SizeGoal(config, ground, nullptr, points, random);
  EXPECT_TRUE(untouched->singleCondition);
  EXPECT_EQ(untouched->missionTargetCount, 0);
  const Mission flips{.Type = MissionType::FlipBladeXTimes, .IsActive = true};
  // Flips get no goal even though a census and points are both given.
  EXPECT_EQ(SizeGoal(config, flips, &census, points, random), std::nullopt);
}

TEST_F(MissionGoals, AFallLastsTheCourseOverTheSpeedButNeverLessThanTheLeast) {
  config.AverageFallSpeed = 2;
  // 30 + 5 units of course, at 2 a second and over 1.75.
  EXPECT_EQ(Size(MissionType::FallForXSeconds, 3)->missionTargetCount, 10);
  // The course alone gives 35 / 2 / 1.75 = 10 seconds, so a minimum of 12 wins. For a fall the
  // minimum is a floor under the goal, while for slicing it filters the kinds of the census.
  EXPECT_EQ(Size(MissionType::FallForXSeconds, 12)->missionTargetCount, 12);
}

/// A manager with its indicator and its counter, at a level where a mission is due.
class MissionReports : public test::EngineTest {
 protected:
  MissionReports() {
    Shared<core::RemoteConfiguration>().S3Config.IsSingularMissionEnabled = true;
    Values().playerLevel.Value = 4;
    config.GeneralDifficulty = 0;  // Goals are what the level holds.
    config.AverageFallSpeed = 10;
    config.SameTargetTypes = {{Kind::Visuals_CheeseBig_, Kind::Visuals_Cheese_}};

    // Built as the game builds it: nothing is created before it is all wired.
    Assemble([this] {
      Object& canvas = ui::ScreenCanvas("Canvas");
      Object& root = ui::Node(canvas, "Status").Sized({440, 150});
      status = root.Add<MissionStatus>();
      status->Description = ui::Label(root, "Description", "");
      const auto bar = ui::Bar(root, "Bar");
      status->ProgressImage = bar.fill;
      status->Counter = ui::Label(bar, "Count", "");
      status->CompleteIcon = ui::Node(root, "Complete");
      status->UnCompleteIcon = ui::Node(root, "Failed");
      status->FailColor = ui::kRed;

      mission = NewObject("Mission").Add<SingularMission>();
      // The mission holds pointers to the fixture's config, census and points, so a test changes
      // those members and calls Setup instead of building a new mission.
      mission->config = &config;
      mission->indicator = ui::Node(canvas, "Indicator").Sized({700, 200});
      mission->MissionIndicatorText = ui::Label(*mission->indicator, "Text", "");
      mission->Status = status;
      mission->census = &census;
      mission->chunkPoints = &points;
    });
    RunFrames(1);
  }

  // A list of one mission leaves Setup no choice, so the type under test is the one that runs. A
  // minimum of 0 drops no kind for having too few pieces. A failed assertion in here ends only
  // this helper, and the test goes on.
  void Start(MissionType type, int minimum = 0) {
    config.Missions = {{.Type = type, .MinimumXFactor = minimum, .IsActive = true}};
    mission->Setup();
    ASSERT_TRUE(mission->IsActive());
  }

  void Cut(Kind kind, int times = 1) {
    for (int i = 0; i < times; ++i)
      mission->ReportCut(kind);
  }

  std::string CounterText() const { return status->Counter->words.text(); }

  SingularMissionConfig config;
  // Optional, because a level may come without a census. A reset() makes it such a level while the
  // mission keeps its pointer.
  std::optional<SliceTargetCensus> census = SliceTargetCensus{
      {Kind::Visuals_Cheese_, 3}, {Kind::Visuals_CheeseBig_, 2}, {Kind::Apple, 5}};
  std::vector<Vec3> points{{0, 0, 0}, {0, 0, 50}};
  Handle<MissionStatus> status;
  Handle<SingularMission> mission;
};

TEST_F(MissionReports, ALookAlikeCountsAsItsKindAndADoneMissionCountsNoMore) {
  Start(MissionType::SliceThroughXDifferentPieces);
  EXPECT_EQ(mission->missionTargetCount(), 2) << "cheese and apples";
  EXPECT_EQ(mission->MissionIndicator().activeSelf(), true);
  EXPECT_EQ(mission->MissionDescription().text(), "Slice Through 2 Different Pieces");
  // Both cuts are of the big cheese, which counts as cheese. The second repeats a kind already
  // counted, so the counter stands at 1 of 2.
  Cut(Kind::Visuals_CheeseBig_, 2);
  EXPECT_EQ(mission->Counter(), 1);
  EXPECT_FLOAT_EQ(mission->Ratio(), 0.5f);
  EXPECT_FLOAT_EQ(status->ProgressImage->fillAmount, 0.5f);
  Cut(Kind::Apple);
  EXPECT_TRUE(mission->IsCompleted());
  EXPECT_TRUE(status->IsCompleted());
  EXPECT_TRUE(status->CompleteIcon->activeSelf());
  // The mission is done at 2 of 2, so three cuts of a new kind leave the counter alone.
  Cut(Kind::Orange, 3);
  EXPECT_EQ(mission->Counter(), 2);
}

TEST_F(MissionReports, OfOneKindOnlyThatKindCountsAndItsNameIsTheConfiguredOne) {
  // A single kind in the census fixes the random draw to apples.
  census = SliceTargetCensus{{Kind::Apple, 3}};
  config.SliceTargetTypeDescriptions = {{Kind::Apple, "target.Apple"}};
  Start(MissionType::SliceThroughXType);
  EXPECT_EQ(mission->MissionDescription().text(), "Slice Through 3 Apple Pieces");
  // Cheese is another kind and is passed over. The two apples make 2 of 3, one short of the goal.
  Cut(Kind::Visuals_Cheese_);
  Cut(Kind::Apple, 2);
  EXPECT_EQ(mission->Counter(), 2);
  EXPECT_EQ(CounterText(), "2");
  EXPECT_FALSE(mission->IsCompleted());
}

TEST_F(MissionReports, AFallCountsWholeSecondsAndAGoalOfNothingHasNoRatio) {
  Start(MissionType::FallForXSeconds, 3);
  EXPECT_EQ(mission->missionTargetCount(), 5) << "50 units at 10 a second";
  // The slices have to add up between reports: if each 0.1 s were rounded down on its own, the
  // counter would stay at 0.
  for (int slice = 0; slice < 29; ++slice)
    mission->ReportFallTime(0.1f);
  EXPECT_EQ(mission->Counter(), 2) << "2.9 s";
  EXPECT_EQ(CounterText(), "2");

  census = SliceTargetCensus{{Kind::Apple, 1}};
  // At this difficulty the divider is 2.5, so a single apple gives 0.4 and a target of 0. Ratio
  // has to answer 0 then, as a division by that target has no usable result.
  config.GeneralDifficulty = 1;
  config.Missions = {{.Type = MissionType::SliceThroughXPieces, .IsActive = true}};
  Prefs().SetInt(SingularMission::LastPlayedSingularMissionTypeKey, 0);
  auto& other = NewObject("Other").Add<SingularMission>();
  other.config = &config;
  other.indicator = mission->indicator;
  other.MissionIndicatorText = mission->MissionIndicatorText;
  other.Status = status;
  other.census = &census;
  RunFrames(1);
  other.Setup();
  EXPECT_EQ(other.missionTargetCount(), 0) << "1 / 2.5";
  EXPECT_EQ(other.Ratio(), 0);
}

TEST_F(MissionReports, TheGroundBreaksAnUntouchedRunForGood) {
  // This mission starts out fulfilled and can only be lost: the bar is full, the counter has no
  // text, and it counts as completed until the ground is touched.
  Start(MissionType::DoNotTouchTheGround);
  EXPECT_TRUE(status->CompleteIcon->activeSelf());
  EXPECT_FLOAT_EQ(status->ProgressImage->fillAmount, 1);
  EXPECT_EQ(CounterText(), "");
  EXPECT_TRUE(mission->IsCompleted());
  mission->ReportGroundTouch();
  // A cut after the touch shows that a later report does not bring the lost run back.
  Cut(Kind::Apple);
  EXPECT_FALSE(mission->IsCompleted());
  EXPECT_FALSE(status->CompleteIcon->activeSelf());
  EXPECT_TRUE(status->UnCompleteIcon->activeSelf());
  EXPECT_EQ(status->ProgressImage->color, ui::kRed);
}

TEST_F(MissionReports, TheLastTypeIsSkippedUnlessItIsTheOnlyOneAndTheStartStoresIt) {
  // The stored type rules out one of the two active missions, which leaves only the fall to
  // choose.
  Prefs().SetInt(SingularMission::LastPlayedSingularMissionTypeKey,
                 static_cast<int>(MissionType::SliceThroughXPieces));
  config.Missions = {{.Type = MissionType::SliceThroughXPieces, .IsActive = true},
                     {.Type = MissionType::FallForXSeconds, .IsActive = true}};
  mission->Setup();
  EXPECT_EQ(mission->CurrentMission()->Type, MissionType::FallForXSeconds);

  config.Missions.pop_back();
  // Opened after the first Setup, so it collects only what the second choice logs.
  test::WarningLog warnings;
  // With the fall gone, the last type is the only one left. It is taken again with a warning,
  // rather than leaving the level without a mission.
  mission->Setup();
  EXPECT_EQ(mission->CurrentMission()->Type, MissionType::SliceThroughXPieces);
  EXPECT_THAT(warnings.lines, ElementsAre(testing::HasSubstr(
                                  "no active mission to select other than SliceThroughXPieces")));

  mission->OnLevelStart();
  EXPECT_EQ(Prefs().GetInt(SingularMission::LastPlayedSingularMissionKey), 4);
  RunSeconds(1);
  // The indicator is gone within a second of the start, while the status panel stays up for the
  // run.
  EXPECT_FALSE(mission->MissionIndicator().activeSelf()) << "slid away";
  EXPECT_TRUE(status->object().activeSelf());
  mission->Setup();
  EXPECT_EQ(mission->CurrentMission()->Type, MissionType::SliceThroughXPieces) << "not again";
}

TEST_F(MissionReports, NoMissionWithoutACensusForItNorWithoutAnActiveOne) {
  census.reset();
  config.Missions = {{.Type = MissionType::SliceThroughXPieces, .IsActive = true}};
  mission->Setup();
  EXPECT_FALSE(mission->IsActive()) << "the piggy bank's level";
  EXPECT_FALSE(mission->MissionIndicator().activeSelf());

  // IsActive is left at its default, so the list holds a mission but none that may be chosen.
  config.Missions = {{.Type = MissionType::SliceThroughXPieces}};
  const test::ExpectedError error("There is no active mission to select");
  mission->Setup();
  EXPECT_FALSE(mission->IsActive());
}

}  // namespace
}  // namespace dorvent::progression
