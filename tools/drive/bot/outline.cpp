/*
 * Measures how far apart two convex shapes are, or how deeply they overlap, by the separating axis
 * test. The constructor works out outward normals once, and Placed turns them along with the
 * corners. Measure must follow each change of corners, or min and max no longer match them.
 */
#include "drive/bot/outline.h"

#include <algorithm>
#include <limits>

namespace dorvent::drive {
namespace {

constexpr float kSameCorner = 0.05f;
constexpr float kFar = std::numeric_limits<float>::max();

}  // namespace

Outline::Outline(std::span<const Vec2> corners) {
  Vec2 middle;
  for (const Vec2& corner : corners) {
    const bool repeated =
        count_ > 0 && (glm::distance(corner, corners_[count_ - 1]) < kSameCorner ||
                       glm::distance(corner, corners_[0]) < kSameCorner);
    if (repeated || count_ == kMaxCorners) continue;
    corners_[count_++] = corner;
    middle += corner;
  }
  middle /= static_cast<float>(count_);

  for (int i = 0; i < count_; ++i) {
    const Vec2 edge = corners_[(i + 1) % count_] - corners_[i];
    const Vec2 normal = count_ > 1 ? glm::normalize(Vec2(edge.y, -edge.x)) : Vec2(0, 1);
    // A normal that faces the middle is flipped, so all point outward whichever way round the
    // corners run.
    normals_[i] = glm::dot(normal, corners_[i] - middle) < 0 ? -normal : normal;
  }
  Measure();
}

Outline Outline::Placed(Vec2 position, Vec2 up) const {
  const Vec2 forward(up.y, -up.x);
  Outline placed;
  placed.count_ = count_;
  for (int i = 0; i < count_; ++i) {
    placed.corners_[i] = position + forward * corners_[i].x + up * corners_[i].y;
    placed.normals_[i] = forward * normals_[i].x + up * normals_[i].y;
  }
  placed.Measure();
  return placed;
}

Outline::Separation Outline::SeparationFrom(const Outline& other) const {
  const Separation own = WidestGapTo(other);
  const Separation theirs = other.WidestGapTo(*this);
  // Our own normal points toward the other outline, so it is reversed; theirs already points
  // toward us.
  return own.distance > theirs.distance ? Separation{own.distance, -own.away} : theirs;
}

void Outline::Measure() {
  min_ = max_ = corners_[0];
  for (int i = 1; i < count_; ++i) {
    min_ = glm::min(min_, corners_[i]);
    max_ = glm::max(max_, corners_[i]);
  }
}

Outline::Separation Outline::WidestGapTo(const Outline& other) const {
  Separation widest{-kFar};
  for (int i = 0; i < count_; ++i) {
    float gap = kFar;
    for (int j = 0; j < other.count_; ++j) {
      // The nearest corner decides. For unit squares at the same height, spanning 0 to 1 and 0.8
      // to 1.8, the facing edges give -0.2 and the others -1 or less, so the widest is -0.2.
      gap = std::min(gap, glm::dot(normals_[i], other.corners_[j] - corners_[i]));
    }
    if (gap > widest.distance) widest = {gap, normals_[i]};
  }
  return widest;
}

}  // namespace dorvent::drive
