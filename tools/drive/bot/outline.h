#pragma once

#include <array>
#include <span>

#include "engine/math/math.h"

namespace dorvent::drive {

/// A convex shape as seen from the side of the course: x is along it and y is up.
class Outline final {
 public:
  static constexpr int kMaxCorners = 12;

  Outline() = default;
  /// The corners in order, either way round. Repeated ones are dropped.
  explicit Outline(std::span<const Vec2> corners);

  /// Pitched forward about the origin, then moved. `up` is where +Y comes to point.
  Outline Placed(Vec2 position, Vec2 up) const;

  bool empty() const { return count_ == 0; }
  Vec2 min() const { return min_; }
  Vec2 max() const { return max_; }

  struct Separation {
    float distance = 0;  ///< Below 0 they overlap by that much. Never more than the true gap.
    Vec2 away;           ///< The way for this outline to get clear of the other.
  };
  Separation SeparationFrom(const Outline& other) const;

 private:
  void Measure();
  /// The widest gap between one of this outline's edges and the other's corners.
  Separation WidestGapTo(const Outline& other) const;

  int count_ = 0;
  std::array<Vec2, kMaxCorners> corners_;
  std::array<Vec2, kMaxCorners> normals_;  ///< Of the edge that starts at each corner.
  Vec2 min_;
  Vec2 max_;
};

}  // namespace dorvent::drive
