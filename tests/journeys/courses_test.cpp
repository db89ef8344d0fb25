#include <set>

#include "core/collectibles/collectible_view.h"
#include "drive/navigator.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/cutting/target_catalogue.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/level/level_generation.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

using Kind = core::MissionSliceTargetType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

class Courses : public Journey {
 protected:
  struct Census {
    int targets = 0;
    int pickupSpots = 0;
    std::set<Kind> kinds;
  };

  struct Outcome {
    bool won = false;
    int cuts = 0;
  };

  /// At the menu of the normal level with that number, past any bonus world that precedes it.
  void Open(const std::string& cohort, int level) {
    Launch({.cohort = cohort, .level = level});
    if (Values().bonusLevelActive.Value) Do("play 1");
  }

  Census TakeCensus() {
    const Object& course = *Require<gameplay::LevelGeneration>().targetsHolder;
    Census census;
    for (const auto& target : course.GetComponentsInChildren<gameplay::KnifeTarget>()) {
      ++census.targets;
      census.kinds.insert(target->SliceTargetType);
    }
    census.pickupSpots =
        std::ssize(course.GetComponentsInChildren<core::CollectibleView>(Inactive::Include));
    return census;
  }

  /// Starts the level, and taps whenever asked to until the first death or the win.
  Outcome Play(const std::function<bool(double sinceTap)>& wantsTap) {
    constexpr double kPatienceSeconds = 120;
    drive::Session& session = driver->session();
    drive::StartLevel(session);
    TapWhen(wantsTap, kPatienceSeconds);
    return {session.phase() == drive::Phase::Won, session.watch().cuts()};
  }

  Outcome PlayBlindly() {
    return Play([](double sinceTap) { return sinceTap >= 0.5; });
  }
};

TEST_F(Courses, LongFirstSixtyLevelsAreFullAndVariedAndShowEveryKind) {
  std::vector<Census> levels;
  std::set<Kind> met;
  for (int level = 0; level < 60; ++level) {
    SCOPED_TRACE(level);
    Open("default", level);
    const Census& census = levels.emplace_back(TakeCensus());
    EXPECT_THAT(census.targets, AllOf(Ge(40), Le(120)));
    EXPECT_GE(census.pickupSpots, 9);
    // Stricter than is needed: any three levels in a row must hold three kinds between them.
    EXPECT_GE(census.kinds.size(), 3u);
    met.insert(census.kinds.begin(), census.kinds.end());
  }
  for (int kind = 1; kind < core::kSliceTargetTypeCount; ++kind) {
    EXPECT_TRUE(met.contains(Kind(kind))) << gameplay::DescribeTarget(Kind(kind)).name;
  }
}

/// The plainest way to play: one jump after another, without a look at what comes.
TEST_F(Courses, LongSingleJumpsWinTheFirstThreeLevelsAndCutMostOfThem) {
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    Open("default", level);
    const RigidBody& knife = *Require<gameplay::KnifeMover>().myRigid;
    const Outcome outcome =
        Play([&](double sinceTap) { return sinceTap > (knife.isKinematic() ? 0.3 : 2); });
    EXPECT_TRUE(outcome.won);
    EXPECT_GE(outcome.cuts, 0.7 * State("targets"));
  }
}

TEST_F(Courses, LongBlindTappingDoesPoorlyAfterTheTenthLevel) {
  constexpr int kLevels = 10;
  int poor = 0;
  for (int level = 10; level < 10 + kLevels; ++level) {
    Open("default", level);
    const Outcome blind = PlayBlindly();
    Open("default", level);
    Do("run");
    if (!blind.won || blind.cuts < State("cuts") / 2) ++poor;
  }
  EXPECT_GT(poor, kLevels * 3 / 4);
}

/// Five taps a second, whatever comes, is no way to win once the courses have grown;
/// `scripts/tapping` measures all the levels.
TEST_F(Courses, LongMashingLosesMostLevelsFromTheTwentiethOnThatTheBotWins) {
  int mashed = 0;
  int mashedWins = 0;
  for (const char* cohort : {"default", "classic"}) {
    for (int level = 20; level <= 200; level += 20) {
      SCOPED_TRACE(fmt::format("{}, level {}", cohort, level));
      Open(cohort, level);
      // A masher who is held up for good never comes to an end, and that is an answer too.
      driver->Execute("mash 0.2");
      ++mashed;
      if (Phase() == "won") ++mashedWins;
      Open(cohort, level);
      Do("run");
      EXPECT_EQ(Phase(), "won");
      EXPECT_GE(State("cuts"), 0.8 * State("targets"));
    }
  }
  EXPECT_LE(mashedWins, mashed / 5);
}

/// A cohort and the first of some levels.
using Stretch = std::pair<std::string, int>;
constexpr int kStretchLevels = 5;

class BotCourses : public Courses, public testing::WithParamInterface<Stretch> {};

TEST_P(BotCourses, LongAreWonByTapsWithMostTargetsCut) {
  const auto& [cohort, first] = GetParam();
  for (int level = first; level < first + kStretchLevels; ++level) {
    SCOPED_TRACE(level);
    Open(cohort, level);
    Do("run");
    EXPECT_EQ(Phase(), "won");
    EXPECT_GE(State("cuts"), 0.6 * State("targets"));
  }
}

std::vector<Stretch> Stretches() {
  std::vector<Stretch> stretches;
  for (const auto& [cohort, levels] : {std::pair("default", 100), std::pair("baseline", 30)}) {
    for (int first = 0; first < levels; first += kStretchLevels) {
      stretches.push_back({cohort, first});
    }
  }
  return stretches;
}

INSTANTIATE_TEST_SUITE_P(, BotCourses, testing::ValuesIn(Stretches()), [](const auto& stretch) {
  return fmt::format("{}_from_{}", stretch.param.first, stretch.param.second);
});

}  // namespace
}  // namespace dorvent::test
