#pragma once

#include <bitset>

#include "drive/bot/flight.h"

namespace dorvent::drive {

enum class BotGoal { Win, Die };

struct Wishes {
  BotGoal goal = BotGoal::Win;
  /// Multiplies the worth of getting on, against that of cuts and of keeping clear of hazards.
  float haste = 1;
};

/// When to tap in the next few seconds.
struct Plan {
  /// A tap may fall on every this many steps. It is even, to suit 30 frames a second too.
  static constexpr int kBeatSteps = 6;
  static constexpr int kBeats = 34;
  static constexpr int kSteps = kBeats * kBeatSteps;

  std::bitset<kBeats> taps;
};

/// Tries out many ways of tapping from `start`, and returns the best that it finds.
Plan MakePlan(const Flight& start, const FlightModel& model, const CourseView& course,
              Wishes wishes);

}  // namespace dorvent::drive
