/*
 * Holds rectangles as two corners, with the arithmetic for cutting, padding and placing them.
 * Nothing keeps min below max: Inset and Intersection can return crossed corners, and empty() is
 * how a caller tells.
 */
#pragma once

#include "engine/math/math.h"

namespace dorvent::engine::ui {

/// An upright rectangle, +Y up.
struct Area {
  Vec2 min;
  Vec2 max;

  static Area Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  // Written as a negation so that a NaN corner counts as empty too.
  bool empty() const { return !(min.x < max.x && min.y < max.y); }
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  Area Inset(float distance) const { return {min + distance, max - distance}; }
  // Areas that lie apart give crossed corners: x from 0 to 2 against 5 to 8 gives min 5 and max 2.
  Area Intersection(const Area& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  bool operator==(const Area&) const = default;
};

/// Distances inward from the four edges.
struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Margins() = default;
  Margins(float all) : Margins(all, all) {}
  Margins(float horizontal, float vertical) : Margins(horizontal, vertical, horizontal, vertical) {}
  Margins(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Area Inside(const Area& area) const {
    // With +Y up, the bottom margin raises min and the top margin lowers max.
    return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)};
  }
};

// Anchors and pivots.
inline const Vec2 kTopLeft{0, 1};
inline const Vec2 kTop{0.5f, 1};
inline const Vec2 kTopRight{1, 1};
inline const Vec2 kMiddleLeft{0, 0.5f};
inline const Vec2 kCenter{0.5f, 0.5f};
inline const Vec2 kMiddleRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0};
inline const Vec2 kBottom{0.5f, 0};
inline const Vec2 kBottomRight{1, 0};

}  // namespace dorvent::engine::ui
