#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"

namespace dorvent::liveops {
class RewardCategoryModel;
}

namespace dorvent::bonus {

/// A speed curve for courses up to a length.
struct BossLevelCurve {
  float MaxLevelLength = 0;  ///< Units.
  /// From the flight's progress, 0 to 1, to a share of the way from the start speed to the last.
  engine::Curve Curve;
};

/// How the boss flies, flees and pays. Distances are in units, durations in seconds.
struct FlyingBossConfig {
  /// The boss comes when the levels since the last one, counted from 1, reach a whole number drawn
  /// from [min, max).
  int AppearanceIntervalMin = 3;
  int AppearanceIntervalMax = 6;

  /// Ahead of the boss's place on the course, throughout.
  float StartingDistanceX = 7;
  /// Above it when it is placed, and once it is under way.
  float StartingDistanceY = 2.2f;
  float DefaultDistanceY = 3.2f;

  // One bob: a height up or down, reached in a time, both drawn from these ranges.
  float VerticalSpeedMax = 1.1f;
  float VerticalSpeedMin = 0.6f;
  Ease VerticalAnimationUp = Ease::InOutSine;
  Ease VerticalAnimationDown = Ease::InOutSine;
  float VerticalDistanceMax = 0.9f;
  float VerticalDistanceMin = 0.3f;

  /// Units a second along the course, at the start and at the end of the flight.
  float StartingHorizontalSpeed = 3.2f;
  float FinalHorizontalSpeed = 5.6f;
  /// At least one; the first whose length the course does not exceed is used, or else the last.
  std::vector<BossLevelCurve> SpeedOverLevels;

  float RunawayDuration = 1.8f;
  float RunawaySpeed = 10;
  /// Flashes while it flees. Even, so that the glow ends where it began.
  int InvincibleCount = 6;
  float EvilSmileDuration = 1.6f;
  int EvilSmileCount = 4;

  // The kill icon: it grows, then flies to the corner of the run.
  float PickupScale = 1.8f;
  float PickupScaleUpDuration = 0.35f;
  float MovePickupToHudDuration = 0.7f;
  float GiftCrossfadeDuration = 0.3f;

  /// The prize once every knife of the wheel's list is owned.
  const liveops::RewardCategoryModel* CoinRewards = nullptr;
};

}  // namespace dorvent::bonus
