/*
 * Advances the simulation in fixed steps and answers casts and overlap queries. Changed colliders
 * and bodies wait in lists that are committed before every step, frame update and query, so
 * results reflect the scene as it stands. A step commits, runs the solver, copies its poses to the
 * objects, commits again and only then calls the contact listeners. Queries take candidates from
 * the collider set and test each one exactly with PlacedShape.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/guard.h"

namespace dorvent::engine {
namespace {

/// After the tweens and animators, which may move bodies.
constexpr int kSystemOrder = 100;

}  // namespace

Physics::Physics() : System(kSystemOrder) {
  layersMeeting_.fill(kAllLayers);
}

void Physics::SetLayersMeet(int layer, LayerMask others, bool meet) {
  const auto set = [meet](LayerMask& mask, LayerMask bits) {
    mask = meet ? mask | bits : mask & ~bits;
  };
  set(layersMeeting_[layer], others);
  // Keeps the table symmetric: bit b in entry a equals bit a in entry b. Parting layer 3 from
  // layer 5 clears bit 5 of entry 3 and bit 3 of entry 5.
  for (int other = 0; other < std::ssize(layersMeeting_); ++other) {
    if (HasLayer(others, other)) set(layersMeeting_[other], MaskOf(layer));
  }
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                        QueryFilter filter) {
  // The temporary shape lives until the whole return expression is done, so the reference in
  // PlacedShape holds throughout the cast.
  return Cast({*ConvexShape::Sphere(0), {origin}}, direction, maxDistance, filter);
}

std::optional<CastHit> Physics::BoxCast(const Pose& start, Vec3 halfExtents, Vec3 direction,
                                        float maxDistance, QueryFilter filter) {
  return Cast({*ConvexShape::Box(halfExtents * 2.0f), start}, direction, maxDistance, filter);
}

std::vector<Handle<Collider>> Physics::OverlapBox(const Pose& pose, Vec3 halfExtents,
                                                  QueryFilter filter) {
  CommitChanges();
  const ShapePtr shape = ConvexShape::Box(halfExtents * 2.0f);
  const PlacedShape box{*shape, pose};
  std::vector<Handle<Collider>> found;
  for (const auto* entry : colliders_.Near(box.bounds(), filter.layers, filter.withTriggers)) {
    // No gap means overlap, and shapes that exactly touch count as well.
    if (!box.GapTo(entry->placed())) found.emplace_back(entry->collider);
  }
  return found;
}

void Physics::PhysicsStep() {
  CommitChanges();
  solver_.Step(Time::kPhysicsStep);
  movingBodies_.clear();
  for (RigidBody* body : bodies_) {
    // Kept as handles, since Update reads this list in later frames, when a body may be gone.
    if (body->FollowSolver()) movingBodies_.emplace_back(body);
  }
  // Following the solver moves objects, which may queue further changes. They have to be in place
  // before overlaps are reported.
  CommitChanges();

  // Makes movesAreContinuous() false, so a body that a listener moves jumps instead of sweeping
  // along with the step.
  delivering_ = true;
  DeliverContacts();
  delivering_ = false;
}

void Physics::Update() {
  CommitChanges();
  const float stepFraction = Time::StepFraction();
  for (const Handle<RigidBody>& body : movingBodies_) {
    if (body && body->activeAndEnabled()) body->Draw(stepFraction);
  }
}

bool Physics::movesAreContinuous() const {
  return Time::InPhysicsStep() && !delivering_;
}

void Physics::CommitChanges() {
  // Colliders go first, since they may ask for their bodies to be rebuilt.
  CommitEach(changedColliders_, spareColliders_);
  CommitEach(changedBodies_, spareBodies_);
}

template <class T>
void Physics::CommitEach(std::vector<Handle<T>>& changed, std::vector<Handle<T>>& spare) {
  // Taken whole, since committing may add to the list, and its room is kept for the next time.
  std::vector<Handle<T>> committing = std::exchange(changed, std::move(spare));
  for (const Handle<T>& each : committing) {
    if (each) each->Commit(*this);
  }
  // Clearing keeps the capacity, so the two vectors trade places without allocating anew each
  // time.
  committing.clear();
  spare = std::move(committing);
}

std::optional<CastHit> Physics::Cast(const PlacedShape& start, Vec3 direction, float maxDistance,
                                     QueryFilter filter) {
  CommitChanges();
  // Makes the hit distance a length in world units, whatever the length of the given direction.
  direction = Normalized(direction);
  Bounds way = start.bounds();
  // Covers the start, the end and all between: a point at x = 0 cast 10 along X looks through x
  // from 0 to 10.
  way.Include(Bounds{way.min + direction * maxDistance, way.max + direction * maxDistance});

  std::optional<CastHit> nearest;
  for (const auto* entry : colliders_.Near(way, filter.layers, filter.withTriggers)) {
    const std::optional<Gap> hit = start.Slide(direction, maxDistance, entry->placed());
    // On equal distances the earlier candidate stays, which keeps the choice dependent on their
    // order alone.
    if (hit && (!nearest || hit->distance < nearest->distance)) {
      // The gap points from the cast shape to the one it hits, so its opposite is the normal that
      // faces the caster.
      nearest = CastHit{entry->collider, hit->point, -hit->direction, hit->distance};
    }
  }
  return nearest;
}

void Physics::DeliverContacts() {
  // Both lists are complete before any listener can change the scene.
  const std::vector<ColliderSet::OverlapEvent> events = colliders_.FinishStep();
  const std::vector<IdPair> touchedBefore = std::exchange(touching_, solver_.Touching());
  std::vector<IdPair> begun;
  // Both lists must be sorted, as Solver::Touching() returns them. With (1,2) and (2,3) before and
  // (2,3) and (2,4) now, (2,4) has begun and (1,2) has ended.
  std::ranges::set_difference(touching_, touchedBefore, std::back_inserter(begun));
  std::vector<IdPair> ended;
  std::ranges::set_difference(touchedBefore, touching_, std::back_inserter(ended));

  using Kind = ColliderSet::OverlapEvent::Kind;
  for (const auto& [kind, pair, solid] : events) {
    if (kind == Kind::Enter) {
      Deliver(pair, solid ? &ContactListener::OnCollisionEnter : &ContactListener::OnTriggerEnter);
    }
    if (kind == Kind::Stay) {
      Deliver(pair, solid ? &ContactListener::OnCollisionStay : &ContactListener::OnTriggerStay);
    }
    if (kind == Kind::Exit) {
      Deliver(pair, solid ? &ContactListener::OnCollisionExit : &ContactListener::OnTriggerExit);
    }
  }
  for (const IdPair& pair : ended) {
    Deliver(pair, &ContactListener::OnCollisionExit);
  }
  for (const IdPair& pair : begun) {
    Deliver(pair, &ContactListener::OnCollisionEnter);
  }
  // This list includes the pairs that have just begun, so those get both Enter and Stay in one
  // step.
  for (const IdPair& pair : touching_) {
    Deliver(pair, &ContactListener::OnCollisionStay);
  }
}

void Physics::Deliver(IdPair pair, Callback callback) {
  Tell(pair.first, pair.second, callback);
  Tell(pair.second, pair.first, callback);
}

void Physics::Tell(ColliderId receiver, ColliderId other, Callback callback) {
  const Collider* own = colliders_.Find(receiver);
  if (!own) return;
  // Held, since a listener may add or remove others, and the collider then finds them again.
  const Collider::Hearers hearers = own->hearers();
  if (!hearers) return;
  for (const auto& [listener, component] : *hearers) {
    // Looked up again for each listener, since the one before may have removed either collider.
    Collider* otherCollider = colliders_.Find(other);
    if (!listener || !otherCollider || !colliders_.Find(receiver)) continue;
    Guarded(*component, [&] { (listener.get()->*callback)(*otherCollider); });
  }
}

}  // namespace dorvent::engine
