/*
 * Checks the arithmetic behind the leaderboard: ranks gained per level, how long the scroll lasts,
 * which colour a rank's band gets, and how the table of gains is generated. The first tests fill a
 * settings model by hand and work on numbers alone. The last two read data, comparing the shipped
 * table with one regenerated from its own inputs and refusing a file without colours.
 */
#include "progression/leaderboard/dynamic_leaderboard_settings.h"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

// The level is an index into the table. Fractions are cut off, not rounded, so 40.9 gives 40.
// Levels past the end use the last entry and negative ones the first.
TEST(LeaderboardGain, ComesFromTheLevelsEntryClampedToTheTable) {
  DynamicLeaderboardSettingsModel settings;
  EXPECT_EQ(settings.RanksGainedAt(3), 0) << "an empty table gains nothing";
  settings.rankIncreasePerLevel = {40.9f, 12.5f, 7};
  const struct {
    int level;
    int gain;
  } cases[] = {{0, 40}, {1, 12}, {2, 7}, {3, 7}, {500, 7}, {-1, 40}};
  for (const auto& c : cases) {
    EXPECT_EQ(settings.RanksGainedAt(c.level), c.gain) << c.level;
  }
}

// The rank count is placed between the rank bounds, held to them, and carried over to the
// durations: 25 ranks lie (25 - 10) / (30 - 10) = 0.75 of the way, so the scroll lasts 1 + 0.75 *
// 2 = 2.5 seconds.
TEST(LeaderboardScroll, LastsFromTheFirstDurationToTheSecondAcrossTheRankBounds) {
  DynamicLeaderboardSettingsModel settings;
  settings.scrollDurationMinMax = {1, 3};
  settings.scrollRanksMinMax = {10, 30};
  const struct {
    int ranks;
    float seconds;
  } cases[] = {{0, 1}, {10, 1}, {20, 2}, {25, 2.5f}, {30, 3}, {900, 3}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(settings.ScrollDurationFor(c.ranks), c.seconds) << c.ranks;
  }
  // Equal bounds leave a range of 0 to divide by; the first duration is expected on either side of
  // them.
  settings.scrollRanksMinMax = {20, 20};
  for (const int ranks : {0, 20, 40}) {
    EXPECT_FLOAT_EQ(settings.ScrollDurationFor(ranks), 1) << "equal bounds: " << ranks;
  }
}

// The band is the rank divided by leagueCount, and the colour is that band modulo the number of
// colours: 14500 / 10 = 1450, and 1450 % 3 = 1, green. Division cuts toward zero, so -5 shares
// band 0 with ranks 0 to 9, while -15 falls in band -1, which wraps round to the last colour.
TEST(LeaderboardBands, ShareAColourForLeagueCountRanksAndLoop) {
  DynamicLeaderboardSettingsModel settings;
  const Color red{1, 0, 0, 1};
  const Color green{0, 1, 0, 1};
  const Color blue{0, 0, 1, 1};
  settings.leagueColors = {red, green, blue};
  settings.leagueCount = 10;
  const struct {
    int rank;
    Color color;
  } cases[] = {{14500, green}, {14509, green}, {14510, blue}, {14520, red},
               {0, red},       {29, blue},     {-5, red},     {-15, blue}};
  for (const auto& c : cases) {
    EXPECT_EQ(settings.LeagueColorOf(c.rank), c.color) << c.rank;
  }
  settings.leagueCount = 0;
  EXPECT_EQ(settings.LeagueColorOf(14510), red) << "no bands: the first colour";
}

TEST(LeaderboardTable, IsGeneratedFromTheLevelsShareWeightedByTheDistribution) {
  DynamicLeaderboardSettingsModel settings;
  settings.GenerateRanksPerLevel();
  ASSERT_EQ(settings.rankIncreasePerLevel.size(), 200u);
  for (const float gain : settings.rankIncreasePerLevel) {
    // Whole-number division gives 72, not 72.5, so the table adds up to 14400 rather than 14500.
    ASSERT_FLOAT_EQ(gain, 72) << "14500 over 200 in whole numbers";
  }

  // A weight above 1 takes from every other level what it adds to its own; the total stays.
  settings.levelsToReachFirst = 4;
  settings.ranksToReachFirst = 400;
  // An even share is 400 / 4 = 100. Level 0 has weight 2 and gets 200; the extra 100 is taken from
  // the three other levels, 33.3 each, which leaves them 66.7.
  settings.rankPerLevelDistribution = Curve{{0, 2}, {0.25f, 1}};
  settings.GenerateRanksPerLevel();
  ASSERT_EQ(settings.rankIncreasePerLevel.size(), 4u);
  EXPECT_FLOAT_EQ(settings.rankIncreasePerLevel[0], 200);
  EXPECT_NEAR(settings.rankIncreasePerLevel[1], 100 - 100.0f / 3, 1e-3f);
  const float total = std::accumulate(settings.rankIncreasePerLevel.begin(),
                                      settings.rankIncreasePerLevel.end(), 0.0f);
  EXPECT_NEAR(total, 400, 1e-3f);

  // A lone level has no others to balance against and keeps the whole 400.
  settings.levelsToReachFirst = 1;
  settings.rankPerLevelDistribution = Curve{{0, 1}};
  settings.GenerateRanksPerLevel();
  EXPECT_EQ(settings.rankIncreasePerLevel, std::vector<float>{400});
  // No levels means an empty table. The entry from the step before must go as well, since
  // generating replaces the table and does not append to it.
  settings.levelsToReachFirst = 0;
  settings.GenerateRanksPerLevel();
  EXPECT_TRUE(settings.rankIncreasePerLevel.empty());
}

class LeaderboardFile : public test::EngineTest {};

TEST_F(LeaderboardFile, HoldsAGainForEachOfTheFirstLevelsThatItsInputsMake) {
  const DynamicLeaderboardSettingsModel& shipped =
      Shared<DynamicLeaderboardSettingsAsset>().settings;
  // Changing levelsToReachFirst in the data without regenerating the table fails here.
  ASSERT_EQ(shipped.rankIncreasePerLevel.size(),
            static_cast<std::size_t>(shipped.levelsToReachFirst));
  // Works on a copy, because the shared settings must keep their shipped table for the comparison.
  DynamicLeaderboardSettingsModel remade = shipped;
  remade.GenerateRanksPerLevel();
  for (std::size_t level = 0; level < remade.rankIncreasePerLevel.size(); ++level) {
    // The tolerance leaves room for gains stored with few decimals.
    ASSERT_NEAR(shipped.rankIncreasePerLevel[level], remade.rankIncreasePerLevel[level], 0.05f)
        << level;
    // Gains are cut to whole ranks, so an entry below 1 would leave the player standing still
    // after that level.
    ASSERT_GT(shipped.RanksGainedAt(static_cast<int>(level)), 0) << level;
  }
  EXPECT_GT(shipped.rankStartPosition, 0);
}

// A band's colour is picked by a modulo over the list of colours, which an empty list cannot
// answer, so reading throws instead of returning such settings.
TEST_F(LeaderboardFile, RefusesABandWithoutColours) {
  const Json file = Json::Parse(
      R"({"scrollDurationMinMax": [1, 2], "scrollRanksMinMax": [1, 2], "scrollCurve": [[0, 0]],
          "placePlayerDuration": 0.3, "leagueCount": 10, "leagueColors": [],
          "rankColorSaturationAdd": 0, "playerColorSaturationAdd": 0,
          "backgroundColorSaturationAdd": 0, "showMultiplierDelay": 0, "showNoThanksDelay": 0,
          "rankStartPosition": 100, "rankIncreasePerLevel": [], "levelsToReachFirst": 1,
          "ranksToReachFirst": 1, "rankPerLevelDistribution": [[0, 1]]})",
      "dynamic_leaderboard.json");
  EXPECT_THROW(DynamicLeaderboardSettingsModel::Read(file), DataError);
}

}  // namespace
}  // namespace dorvent::progression
