#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/namespace.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::liveops {

class RewardCategoryModel;

enum class CommunityEventsRewardType { Coin = 0 };

struct CommunityEventsRewardData {
  CommunityEventsRewardType rewardType = CommunityEventsRewardType::Coin;
  int value = 0;

  int Value() const { return value; }
};

/// One event of the designer's list.
struct CommunityEventsData {
  int eventID = 0;  ///< 0 runs only first, for a player who meets the event at its first level.
  std::string eventTitle;
  /// A generated player's gain per period, and its start bonus.
  int minScoreIncrement = 0;
  int maxScoreIncrement = 0;
  /// Ranks, from 1 and both included, of the generated players who share the player's score.
  int minScoreShare = 0;
  int maxScoreShare = 0;
  /// Multiplies the player's cuts of a level before they are shared; the maximum is excluded.
  int minPlayerScoreMultiply = 0;
  int maxPlayerScoreMultiply = 0;
  int eventDuration = 0;  ///< Minutes, above 0.
  /// Seconds, above 0, between two gains of the generated players and two refreshes of the board.
  int secondsForIncrementFakePlayersProgress = 0;
  int targetScore = 0;  ///< Above 0.
  int howManyFakePlayerJoin = 0;
  /// Rows of the board: at most one more than the generated players, so that each has an entry.
  int numberOfTopFakePlayers = 0;
  int skinReplaceCoinAmount = 0;
  /// Each holds a Coin entry.
  std::vector<CommunityEventsRewardData> winRewardsList;
  std::vector<CommunityEventsRewardData> loseRewardsList;

  /// The same ranges as floats. Setting one keeps the whole parts of both ends.
  std::pair<float, float> FakePlayerScoreIncrementRange() const;
  void SetFakePlayerScoreIncrementRange(std::pair<float, float> range);
  std::pair<float, float> FakePlayerScoreShareRange() const;
  void SetFakePlayerScoreShareRange(std::pair<float, float> range);
  std::pair<float, float> PlayerScoreMultiplyRange() const;
  void SetPlayerScoreMultiplyRange(std::pair<float, float> range);

  std::pair<int, int> FakePlayerIncrementScoreRangeInt() const {
    return {minScoreIncrement, maxScoreIncrement};
  }
  std::pair<int, int> FakePlayerScoreShareRangeInt() const {
    return {minScoreShare, maxScoreShare};
  }
  std::pair<int, int> PlayerScoreMultiplyRangeInt() const {
    return {minPlayerScoreMultiply, maxPlayerScoreMultiply};
  }
};

/// The amount of the list's first Coin entry.
int FirstCoinAmount(const std::vector<CommunityEventsRewardData>& rewards);

/// The designer's events, and the looks and paces of their screens.
struct CommunityEventsSettings {
  static constexpr const char* kFile = "community_events.json";

  /// Throws DataError, naming the file and the field, for values that no event could run on: no
  /// events, two with one ID, a target, duration or period of 0, a reward list without coins, or
  /// more rows than players.
  static CommunityEventsSettings Read(const Json& file);

  std::vector<CommunityEventsData> eventsData;
  Color eventIconBackgroundActiveColor{0.78f, 0.07f, 0.92f, 1};
  Color eventIconTopActiveColor{0.57f, 0.06f, 0.77f, 1};
  Color eventIconBackgroundCooldownColor{0.5f, 0.5f, 0.5f, 1};
  Color eventIconTopCooldownColor{0.5f, 0.5f, 0.5f, 1};
  float badgeScaleAnimationTime = 0.4f;
  float progressFillAnimationTime = 0.6f;
  float appearAnimationTime = 0.3f;
  float objectFlyingSpeedBase = 1;
  float perObjectFlyingSpeedMultiplier = 1.1f;
  float objectFlyingMaxSpeed = 6;
  float winScreenAppearAnimationTime = 0.4f;
  /// The knives that a successful event gives, in order, each once.
  const RewardCategoryModel* skinRewards = nullptr;
};

/// The settings of the run.
struct CommunityEventsSettingsAsset {
  CommunityEventsSettingsAsset();

  CommunityEventsSettings settings;
};

}  // namespace dorvent::liveops
