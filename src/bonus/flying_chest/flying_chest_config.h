#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"

namespace dorvent::core {
class IntValue;
}

namespace dorvent::bonus {

/// How the winged chest flies and what it pays. Distances are in units, durations in seconds.
struct FlyingChestConfig {
  /// Levels from one paid chest to the next.
  int AppearanceInterval = 4;
  /// The level number, from 0.
  core::IntValue* PlayerLevel = nullptr;
  /// Units a second along the course, at the start and at the end of a speed curve.
  float StartingHorizontalSpeed = 3.4f;
  float FinalHorizontalSpeed = 5.8f;
  /// Ahead of (z) and above (y) the knife at the start. Also the fly-away.
  float StartingDistanceX = 6;
  float StartingDistanceY = 3.5f;
  /// Above the course once it is under way.
  float DefaultDistanceY = 2.6f;
  float VerticalDistanceMin = 0.2f;
  float VerticalDistanceMax = 0.7f;
  float VerticalSpeedMin = 0.5f;
  float VerticalSpeedMax = 1.0f;
  Ease VerticalAnimationUp = Ease::InOutSine;
  Ease VerticalAnimationDown = Ease::InOutSine;
  int RewardAmount = 150;
  float RewardTextDuration = 0.9f;
  float RewardTextScaleTo = 1.4f;
  /// Over the flight's share of its time; one is drawn for each flight.
  std::vector<engine::Curve> SpeedOverLevel;
  /// Wing beats a second at speed-curve values 0 and 1.
  float FlapSpeedMax = 3.2f;
  float FlapSpeedMin = 1.8f;
  /// Degrees about z and about y.
  float FlapAngleVertical = 38;
  float FlapAngleHorizontal = 12;
  bool FlapWhenIdle = true;
  /// The wings' position over beat time; it is read ever further on, so it wraps.
  engine::Curve FlapCurve;
  float ChestOpenDuration = 0.6f;
};

}  // namespace dorvent::bonus
