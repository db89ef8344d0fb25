#include "bonus/tap_tap/tap_tap_schedule.h"

#include <set>

#include <gmock/gmock.h>

namespace dorvent::bonus {
namespace {

using testing::ElementsAre;

constexpr int kLevels = 40;

struct Carried {
  std::vector<int> starts;
  std::vector<int> ends;
};

/// Wins levels 1 to 40 in a row, as the controller and its recording would, with another ending
/// holding the levels in `otherEnding`.
Carried PlayForty(const core::TapTapMinigameConfig& config, bool bugFix,
                  const std::set<int>& otherEnding = {}, const std::set<int>& piggy = {}) {
  Carried carried;
  TapTapLastLevels last;
  for (int level = 1; level <= kLevels; ++level) {
    const TapTapVariants ran =
        ChooseTapTapVariants(config, {.level = level,
                                      .last = last,
                                      .switchedOn = true,
                                      .piggyBankLevel = piggy.contains(level),
                                      .endingRequirements = !otherEnding.contains(level)});
    if (ran.starting) carried.starts.push_back(level);
    if (ran.ending) carried.ends.push_back(level);
    last = RecordTapTapLevels(config, level, last, ran, bugFix);
  }
  return carried;
}

std::vector<int> Every(int first, int step) {
  std::vector<int> levels;
  for (int level = first; level <= kLevels; level += step) {
    levels.push_back(level);
  }
  return levels;
}

TEST(TapTapSchedule,
     WithTheDefaultsTheStartOpensEveryLevelAndTheEndKeepsToItsIntervalOnlyWithTheFix) {
  const Carried fixed = PlayForty({}, /*bugFix=*/true);
  EXPECT_EQ(fixed.starts, Every(1, 1));
  EXPECT_EQ(fixed.ends, Every(2, 4));

  // Without the fix the fourth level is recorded as a multiple of the interval, and the end goes
  // over to the multiples of four.
  const Carried unfixed = PlayForty({}, /*bugFix=*/false);
  EXPECT_EQ(unfixed.starts, Every(1, 1));
  std::vector<int> ends = Every(8, 4);
  ends.insert(ends.begin(), 2);
  EXPECT_EQ(unfixed.ends, ends);
}

TEST(TapTapSchedule, BesideTheAppleHeadEndingTheEndNeverComesBackWithoutTheFix) {
  // The apple-head ending's own levels with its defaults: without the fix it too goes over to the
  // multiples of four, and so takes every level at which the tap-tap end is due.
  std::vector<int> unfixedApples = Every(8, 4);
  unfixedApples.insert(unfixedApples.begin(), 1);
  const std::set<int> apples(unfixedApples.begin(), unfixedApples.end());
  EXPECT_THAT(PlayForty({}, /*bugFix=*/false, apples).ends, ElementsAre(2));

  const std::vector<int> fixedApples = Every(1, 4);
  EXPECT_EQ(PlayForty({}, /*bugFix=*/true, {fixedApples.begin(), fixedApples.end()}).ends,
            Every(2, 4));
  // A due level that another ending held moves the end on, with the fix.
  EXPECT_THAT(PlayForty({}, /*bugFix=*/true, {6}).ends,
              ElementsAre(2, 10, 14, 18, 22, 26, 30, 34, 38));
}

TEST(TapTapSchedule, ThePiggyBankLevelHasNoThrownStart) {
  core::TapTapMinigameConfig config;
  config.StartingLevelInterval = 3;
  std::vector<int> starts = Every(4, 3);
  starts.insert(starts.begin(), 1);
  EXPECT_EQ(PlayForty(config, /*bugFix=*/true).starts, starts);
  // Level 4 was due, and passes without the start, which the fix moves on to 7.
  starts = Every(7, 3);
  starts.insert(starts.begin(), 1);
  EXPECT_EQ(PlayForty(config, /*bugFix=*/true, {}, {4}).starts, starts);
}

TEST(TapTapSchedule, ConnectedGamesStartExactlyWhereTheyEnd) {
  core::TapTapMinigameConfig config;
  config.IsStartAndEndConnected = true;
  const Carried carried = PlayForty(config, /*bugFix=*/true);
  EXPECT_EQ(carried.starts, carried.ends);
  EXPECT_EQ(carried.ends, Every(2, 4));
}

TEST(TapTapSchedule, NothingRunsWhileSwitchedOffOrBeforeTheFirstLevels) {
  core::TapTapMinigameConfig config;
  config.StartingInitialLevel = 3;
  const TapTapVariants off = ChooseTapTapVariants(config, {.level = 3, .switchedOn = false});
  EXPECT_FALSE(off.starting || off.ending);
  const TapTapVariants early = ChooseTapTapVariants(config, {.level = 1, .switchedOn = true});
  EXPECT_FALSE(early.starting || early.ending);
}

}  // namespace
}  // namespace dorvent::bonus
