#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/solver.h"
#include "engine/scene/component.h"

namespace dorvent::engine {

class ContactListener;
class Physics;
class RigidBody;

/// A convex volume that follows its object's pose and scale. It is part of the nearest RigidBody on
/// or above its object; without one it is scenery, which may still be moved. Sizes are local.
class Collider : public Component {
 public:
  /// A trigger reports overlaps and pushes nothing.
  bool isTrigger() const { return trigger_; }
  Collider& SetTrigger(bool trigger = true);
  Vec3 center() const { return center_; }
  Collider& SetCenter(Vec3 center);
  /// Each from 0 to 1. At a contact, the values of the two sides are multiplied.
  Collider& SetSurface(float bounce, float friction);

  /// Null for scenery.
  Handle<RigidBody> body() const;

  // These answer in world space for the object's present pose, also while disabled.

  PlacedShape placed() const;
  Bounds bounds() const { return placed().bounds(); }
  /// The point itself if it is inside.
  Vec3 ClosestPoint(Vec3 point) const;

 protected:
  explicit Collider(Vec3 center) : center_(center) {}

  /// Around its own centre. `scale` has no negative part.
  virtual ShapePtr MakeShape(Vec3 scale) const = 0;
  void Reshape();

 private:
  friend class Physics;
  friend class RigidBody;

  void OnEnable() final;
  void OnDisable() final;
  void OnParentChanged() final { Invalidate(); }
  void OnLayerChanged() final { Invalidate(); }
  void OnMoved() final;

  /// Has it joined the simulation afresh before the next step or query.
  void Invalidate();
  void Enqueue();
  /// Tells the simulation what has changed.
  void Commit(Physics& physics);
  void CommitSolid(Physics& physics, const Pose& pose, bool changed);
  const ShapePtr& shape() const;
  /// Where its shape stands in the world.
  Pose worldPose() const;
  Pose PoseWithin(const Object& ancestor) const;
  /// The object of the body it is part of, unless that is its own object or there is none.
  const Object* bodyObject() const;
  /// A contact listener on its object or on that of its body, and the component that it is.
  struct Hearer {
    Handle<ContactListener> listener;
    Component* component = nullptr;
  };
  using Hearers = std::shared_ptr<const std::vector<Hearer>>;
  /// Those on its object, then those on its body's; null when nobody listens.
  const Hearers& hearers() const;

  Vec3 center_;
  bool trigger_ = false;
  float bounce_ = 0.5f;
  float friction_ = 0.7f;

  mutable ShapePtr shape_;
  mutable Vec3 shapeScale_;

  bool queued_ = false;
  bool invalid_ = true;
  bool jumped_ = false;
  ShapePtr committedShape_;
  Handle<RigidBody> committedBody_;
  Pose poseInBody_;
  std::unique_ptr<Solver::Solid> scenery_;

  /// What hearers() found, and the versions of the two objects' components that it was found for.
  struct Hearing {
    bool known = false;
    std::uint32_t own = 0;
    std::uint32_t body = 0;
    Hearers hearers;
  };
  mutable Hearing hearing_;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}
  explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.size(), bounds.center()) {}

  Vec3 size() const { return size_; }
  BoxCollider& SetSize(Vec3 size);

 private:
  ShapePtr MakeShape(Vec3 scale) const override;

  Vec3 size_;
};

/// Stays round under any scale, taking the largest.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {})
      : Collider(center), radius_(radius) {}

  float radius() const { return radius_; }

 private:
  ShapePtr MakeShape(Vec3 scale) const override;

  float radius_;
};

/// Along its object's Y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(float radius, float height, Vec3 center = {})
      : Collider(center), radius_(radius), height_(height) {}

 private:
  ShapePtr MakeShape(Vec3 scale) const override;

  float radius_;
  float height_;
};

/// The convex hull of some points. Its cost grows with their number: keep to about 20.
class HullCollider final : public Collider {
 public:
  explicit HullCollider(std::vector<Vec3> points);

 private:
  ShapePtr MakeShape(Vec3 scale) const override;

  std::vector<Vec3> points_;  ///< From the centre.
};

}  // namespace dorvent::engine
