#pragma once

#include <vector>

#include "engine/math/math.h"

namespace dorvent::gameplay {

/// A flight along the course's path, point after point, in a time set by the mean of two speeds.
/// The flyer chooses its speed each frame; the flight keeps the place, the point aimed at and the
/// time flown.
class CourseFlight final {
 public:
  /// A point counts as reached this close.
  static constexpr float kReachDistance = 0.01f;

  /// From `start`, with no time flown. `path` is read as it is whenever the flight moves, so it
  /// must outlive the flight. Speeds are units a second.
  void Begin(const std::vector<Vec3>& path, Vec3 start, float startingSpeed, float finalSpeed);
  /// Counts a frame of `seconds`. False once the path is done or its time is up; then the flight
  /// should end.
  bool Tick(float seconds);
  /// Moves up to `step` units towards the point aimed at.
  void Advance(float step);

  /// The path's length when the flight began, in units.
  float length() const { return length_; }
  /// Seconds that the flight may last; 0 when neither speed is above 0.
  float travelTime() const { return travelTime_; }
  /// The share of its time flown, 0 to 1 (past 1 at the very end).
  float progress() const;
  int targetPoint() const { return targetPoint_; }
  Vec3 position() const { return position_; }

 private:
  const std::vector<Vec3>* points_ = nullptr;
  float length_ = 0;
  float travelTime_ = 0;
  float timer_ = 0;
  int targetPoint_ = 0;
  Vec3 position_{0};
};

}  // namespace dorvent::gameplay
