/*
 * Wraps Bullet's convex shapes as unchanging solids and measures how far apart two of them are
 * once they are placed. The factories build a Bullet shape and hand it to the constructor, which
 * works out its size once. GapTo runs Bullet's GJK solver on a pair of placed shapes, and Slide
 * repeats it along a path to find the first contact.
 */
#include "engine/physics/convex_shape.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_types.h"

namespace dorvent::engine {
namespace {

/// Bullet's own margin would nearly double the thickness of a slice.
constexpr float kHullMargin = 0.01f;
/// An object scaled to nothing still needs a shape that Bullet can work with.
constexpr float kSmallestSize = 0.002f;
// Slide stops at a gap this small. It aims to leave half of it, since GapTo has nothing to report
// once the shapes touch.
constexpr float kSlideTolerance = 0.002f;
constexpr int kMaxSlideSteps = 32;

}  // namespace

ShapePtr ConvexShape::Box(Vec3 size) {
  // Mirrored and flat boxes work too: (2, -4, 0) gives half extents of (1, 2, 0.001).
  const Vec3 half = glm::max(glm::abs(size), Vec3(kSmallestSize)) / 2.0f;
  return std::make_shared<ConvexShape>(std::make_unique<btBoxShape>(ToBullet(half)));
}

ShapePtr ConvexShape::Sphere(float radius) {
  return std::make_shared<ConvexShape>(std::make_unique<btSphereShape>(radius));
}

ShapePtr ConvexShape::Capsule(float radius, float height) {
  // Bullet wants only the part between the centres of the caps: radius 0.5 and height 2 leave a
  // shaft of 1.
  const float shaft = std::max(height - 2 * radius, kSmallestSize);
  return std::make_shared<ConvexShape>(std::make_unique<btCapsuleShape>(radius, shaft));
}

ShapePtr ConvexShape::Hull(std::span<const Vec3> points) {
  if (points.empty()) return Box(Vec3(0));
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  for (const Vec3& point : points) {
    // Passing false puts off the bounds, which are then worked out once after the last point.
    hull->addPoint(ToBullet(point), false);
  }
  hull->recalcLocalAabb();
  return std::make_shared<ConvexShape>(std::move(hull));
}

ConvexShape::ConvexShape(std::unique_ptr<btConvexShape> shape) : shape_(std::move(shape)) {
  // Needs shape_, which the initialiser list has already set; bounds() does not read size_.
  size_ = PlacedShape{*this, {}}.bounds().size();
}

ConvexShape::~ConvexShape() = default;

Bounds PlacedShape::bounds() const {
  btVector3 min;
  btVector3 max;
  shape.bullet().getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

Vec3 PlacedShape::FarthestPoint(Vec3 direction) const {
  // For a unit quaternion the conjugate is the inverse, so this turns the direction into the
  // shape's own space.
  const Vec3 local = glm::conjugate(pose.rotation) * direction;
  return pose * FromBullet(shape.bullet().localGetSupportingVertex(ToBullet(local)));
}

std::optional<Gap> PlacedShape::GapTo(const PlacedShape& other) const {
  // Measured from this shape's origin, to keep precision far from the world's.
  const Pose here{Vec3(0), pose.rotation};
  const Pose there{other.pose.position - pose.position, other.pose.rotation};
  btGjkEpaSolver2::sResults cores;
  if (!btGjkEpaSolver2::Distance(&shape.bullet(), ToBullet(here), &other.shape.bullet(),
                                 ToBullet(there), btVector3(0, 0, 1), cores)) {
    return std::nullopt;
  }
  const float otherMargin = other.shape.bullet().getMargin();
  // The solver measures cores without their margins, and a sphere is all margin around a point.
  // Two spheres of radius 1 with centres 3 apart have cores 3 apart and a gap of 1.
  const float distance = cores.distance - shape.bullet().getMargin() - otherMargin;
  if (distance <= 0) return std::nullopt;

  const Vec3 direction = Normalized(FromBullet(cores.witnesses[1] - cores.witnesses[0]));
  // The witness lies on the other's core, so going back by its margin reaches the surface. Adding
  // the position returns to world space.
  const Vec3 point = pose.position + FromBullet(cores.witnesses[1]) - direction * otherMargin;
  return Gap{distance, direction, point};
}

std::optional<Gap> PlacedShape::Slide(Vec3 direction, float maxDistance,
                                      const PlacedShape& other) const {
  std::optional<Gap> gap = GapTo(other);
  if (!gap) return std::nullopt;

  // Advancing to the plane that touches the nearest point can never pass into a convex shape.
  float travelled = 0;
  for (int step = 0; step < kMaxSlideSteps && gap->distance > kSlideTolerance; ++step) {
    const float closing = glm::dot(direction, gap->direction);
    // The other shape lies wholly behind the plane, so moving along it or away never meets it.
    if (closing <= 0) return std::nullopt;
    // At a gap of 1 and a closing rate of 0.5, the step is 0.999 / 0.5 = 1.998.
    travelled += (gap->distance - kSlideTolerance / 2) / closing;
    if (travelled > maxDistance) return std::nullopt;

    const PlacedShape moved{shape, {pose.position + direction * travelled, pose.rotation}};
    const std::optional<Gap> next = moved.GapTo(other);
    // Touching after all, so the last measurable gap gives the contact.
    if (!next) break;
    gap = next;
  }
  return Gap{travelled, gap->direction, gap->point};
}

}  // namespace dorvent::engine
