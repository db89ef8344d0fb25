#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/physics/pose.h"

class btConvexShape;

namespace dorvent::engine {

class ConvexShape;
using ShapePtr = std::shared_ptr<const ConvexShape>;

/// A convex solid around its own origin, in world units. It never changes.
class ConvexShape final {
 public:
  static ShapePtr Box(Vec3 size);
  /// A radius of 0 makes a point.
  static ShapePtr Sphere(float radius);
  /// Along Y; `height` includes both caps.
  static ShapePtr Capsule(float radius, float height);
  static ShapePtr Hull(std::span<const Vec3> points);

  explicit ConvexShape(std::unique_ptr<btConvexShape> shape);
  ~ConvexShape();

  /// The size of the box around the unturned shape.
  Vec3 size() const { return size_; }
  /// No point is farther than this from the origin.
  float reach() const { return glm::length(size_) / 2; }
  btConvexShape& bullet() const { return *shape_; }

 private:
  std::unique_ptr<btConvexShape> shape_;
  Vec3 size_;
};

/// The shortest way from one shape to another that it does not touch.
struct Gap {
  float distance = 0;
  Vec3 direction;  ///< Of unit length, toward the other shape.
  Vec3 point;      ///< On the other shape.
};

/// A shape somewhere in the world. The shape must outlive it.
struct PlacedShape {
  const ConvexShape& shape;
  Pose pose;

  Bounds bounds() const;
  Vec3 FarthestPoint(Vec3 direction) const;
  /// Nothing if the two overlap.
  std::optional<Gap> GapTo(const PlacedShape& other) const;
  /// How far this shape can slide along the unit `direction` before it meets `other`, and where it
  /// does. Nothing if they overlap already, or do not meet within `maxDistance`.
  std::optional<Gap> Slide(Vec3 direction, float maxDistance, const PlacedShape& other) const;
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.x <= b.max.x && b.min.x <= a.max.x;
}

}  // namespace dorvent::engine
