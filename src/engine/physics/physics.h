#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/collider_set.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/solver.h"
#include "engine/scene/handle.h"
#include "engine/scene/system.h"

namespace dorvent::engine {

class Collider;
class ContactListener;
class RigidBody;

/// Which colliders a query sees.
struct QueryFilter {
  LayerMask layers = kAllLayers;
  bool withTriggers = false;
};

struct CastHit {
  Handle<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The run's simulation, reached through Shared<Physics>(). The same changes in the same order give
/// the same results, bit for bit.
class Physics final : public System {
 public:
  Physics();

  // Set these before the bodies and colliders that they concern are made.

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity) { gravity_ = gravity; }
  /// All layers meet at first. Colliders on layers that do not meet neither collide nor overlap.
  void SetLayersMeet(int layer, LayerMask others, bool meet);
  LayerMask layersMeeting(int layer) const { return layersMeeting_[layer]; }

  // Queries see everything as it is now. A cast ignores whatever it starts in.

  std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                 QueryFilter filter = {});
  std::optional<CastHit> BoxCast(const Pose& start, Vec3 halfExtents, Vec3 direction,
                                 float maxDistance, QueryFilter filter = {});
  /// Oldest first.
  std::vector<Handle<Collider>> OverlapBox(const Pose& pose, Vec3 halfExtents,
                                           QueryFilter filter = {});

  /// Every enabled body, in the order in which they were enabled.
  const std::vector<RigidBody*>& bodies() const { return bodies_; }

 private:
  friend class Collider;
  friend class RigidBody;

  using Callback = void (ContactListener::*)(Collider&);

  void PhysicsStep() override;
  void Update() override;

  /// Whether an object that moves now does so as part of a step.
  bool movesAreContinuous() const;
  void CommitChanges();
  template <class T>
  void CommitEach(std::vector<Handle<T>>& changed, std::vector<Handle<T>>& spare);
  std::optional<CastHit> Cast(const PlacedShape& start, Vec3 direction, float maxDistance,
                              QueryFilter filter);
  void DeliverContacts();
  void Deliver(IdPair pair, Callback callback);
  void Tell(ColliderId receiver, ColliderId other, Callback callback);

  Vec3 gravity_{0, -9.81f, 0};
  std::array<LayerMask, 32> layersMeeting_;
  Solver solver_;
  ColliderSet colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Handle<Collider>> changedColliders_;
  std::vector<Handle<RigidBody>> changedBodies_;
  /// The room of the two lists above when they were last committed, kept for the next step.
  std::vector<Handle<Collider>> spareColliders_;
  std::vector<Handle<RigidBody>> spareBodies_;
  std::vector<Handle<RigidBody>> movingBodies_;
  std::vector<IdPair> touching_;
  bool delivering_ = false;
};

}  // namespace dorvent::engine
