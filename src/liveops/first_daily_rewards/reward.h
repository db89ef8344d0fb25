#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace dorvent::liveops {

enum class RewardType { Coin, Skin, Trail };
enum class DailyRewardState { Current, NotOwned, Owned };

/// One day of the five-day streak, as a designer wrote it (assets/daily_streak.json).
struct Reward {
  int day = 1;  ///< From 1 to 5.
  RewardType Type = RewardType::Coin;
  /// A knife's ID for a skin, a trail's ID for a trail.
  int SkinId = 0;
  /// Coins; for a skin or a trail those that it pays once the streak has passed it before. -1 pays
  /// nothing.
  int amount = -1;
  ui::Sprite icon;
  DailyRewardState State = DailyRewardState::NotOwned;  ///< Set at run time.
  bool DoubleAmount = false;                            ///< A video doubled the coins.
};

/// The days of the streak and the panel's one designer flag.
struct DailyStreakSettings {
  /// Reads the asset. Throws DataError, naming the file and the field.
  static DailyStreakSettings Load();

  std::vector<Reward> rewards;
  /// After a claim, the strip gives way to the reward panel once more.
  bool stillNeedToAwardToday = false;
};

}  // namespace dorvent::liveops
