#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/namespace.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::progression {

/// The designer's tuning of the leaderboard that stands in for the win screen.
struct DynamicLeaderboardSettingsModel {
  static constexpr const char* kFile = "dynamic_leaderboard.json";

  /// From an object of the settings file. Throws DataError for a table or a band that cannot work.
  static DynamicLeaderboardSettingsModel Read(const Json& file);

  /// Fills rankIncreasePerLevel from the three generator inputs: every level gets its share of
  /// the climb to the top, weighted by the distribution at its place in the run.
  void GenerateRanksPerLevel();

  /// Whole ranks gained for winning that level; a level past the table's end takes its last
  /// entry, and an empty table gains nothing.
  int RanksGainedAt(int level) const;
  /// Seconds that a climb of that many ranks scrolls for.
  float ScrollDurationFor(int ranks) const;
  /// The band colour of a rank, and the three shades that a row takes from it.
  Color LeagueColorOf(int rank) const;

  Vec2 scrollDurationMinMax{1.5f, 3.5f};  ///< Seconds for the fewest and the most ranks.
  IVec2 scrollRanksMinMax{10, 150};       ///< Whole ranks.
  /// Share of the climb, and of the score's count, over the share of the time.
  Curve scrollCurve{{0, 0}, {1, 1, Ease::InOutCubic}};
  float placePlayerDuration = 0.35f;  ///< Seconds to open the gap for the player's row.
  int leagueCount = 10;               ///< Ranks to a band of colour.
  std::vector<Color> leagueColors{kWhite};
  float rankColorSaturationAdd = 0;
  float playerColorSaturationAdd = 0;
  float backgroundColorSaturationAdd = 0;
  float showMultiplierDelay = 0.5f;         ///< Seconds from the board's fade to the video button.
  float showNoThanksDelay = 1.5f;           ///< Seconds from the video button to the way out.
  int rankStartPosition = 14500;            ///< Before the first win on the board.
  std::vector<float> rankIncreasePerLevel;  ///< Ranks gained for winning each level, from 0.

  // What GenerateRanksPerLevel works from.
  int levelsToReachFirst = 200;
  int ranksToReachFirst = 14500;
  Curve rankPerLevelDistribution{{0, 1}, {1, 1}};
};

/// The settings file, read on first use.
struct DynamicLeaderboardSettingsAsset {
  DynamicLeaderboardSettingsAsset();

  DynamicLeaderboardSettingsModel settings;
};

}  // namespace dorvent::progression
