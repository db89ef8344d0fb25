/*
 * Keeps the simulation in step with colliders as they change. Setters, moves and new sizes only
 * queue a collider with Physics; Commit later writes its entry into the collider set and, if it is
 * solid, has its body rebuilt or keeps a scenery solid in the solver. An invalid collider looks up
 * its body and enters afresh, while one that merely moved passes on its pose. Shapes and listeners
 * are cached until the scale or a component version differs.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace dorvent::engine {
namespace {

Vec3 CenterOf(const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3& point : points) {
    bounds.Include(point);
  }
  return bounds.empty() ? Vec3(0) : bounds.center();
}

}  // namespace

Collider& Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return *this;
  // Taken out while trigger_ still has its old value: OnDisable tells the body only when a solid
  // leaves, and the set files solids and triggers in separate lists.
  if (activeAndEnabled()) OnDisable();
  trigger_ = trigger;
  Invalidate();
  return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
  center_ = center;
  Invalidate();
  return *this;
}

Collider& Collider::SetSurface(float bounce, float friction) {
  bounce_ = bounce;
  friction_ = friction;
  Invalidate();
  return *this;
}

// A disabled body is passed over and the search goes on above it.
Handle<RigidBody> Collider::body() const {
  for (const Object* node = &object(); node; node = node->parent()) {
    const Handle<RigidBody> found = node->GetComponent<RigidBody>();
    if (found && found->enabled()) return found;
  }
  return nullptr;
}

PlacedShape Collider::placed() const {
  return {*shape(), worldPose()};
}

Pose Collider::worldPose() const {
  return {object().LocalToWorld(center_), object().rotation()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  // A sphere of radius zero stands in for the point. Without a gap the two overlap, so the point
  // itself is the answer.
  const ShapePtr dot = ConvexShape::Sphere(0);
  const std::optional<Gap> gap = PlacedShape{*dot, {point}}.GapTo(placed());
  return gap ? gap->point : point;
}

// Leaves invalid_ alone. Commit sees that the shape pointer differs from the committed one, and
// keeps the body and listeners it knows.
void Collider::Reshape() {
  shape_.reset();
  Enqueue();
}

void Collider::OnEnable() {
  WatchMoves();
  invalid_ = true;
  Enqueue();
}

void Collider::OnDisable() {
  Shared<Physics>().colliders_.Remove(id());
  scenery_.reset();
  if (committedBody_ && !trigger_) committedBody_->Invalidate();
  committedBody_ = nullptr;
}

void Collider::OnMoved() {
  if (!activeAndEnabled()) return;
  // One jump among several moves makes the whole way to the next Commit a jump.
  jumped_ = jumped_ || !Shared<Physics>().movesAreContinuous();
  Enqueue();
}

void Collider::Invalidate() {
  invalid_ = true;
  if (activeAndEnabled()) Enqueue();
}

void Collider::Enqueue() {
  // However many changes come before the next Commit, the collider is queued once.
  if (std::exchange(queued_, true)) return;
  Shared<Physics>().changedColliders_.push_back(this);
}

void Collider::Commit(Physics& physics) {
  // Cleared before the check below, so that a collider disabled while queued can be queued again.
  queued_ = false;
  if (!activeAndEnabled()) return;

  const bool invalid = std::exchange(invalid_, false);
  if (invalid) {
    // The body it leaves has lost a part. The one it joins is told in CommitSolid.
    if (committedBody_ && !trigger_) committedBody_->Invalidate();
    committedBody_ = body();
    // Versions alone would not show a change of body, as the old and the new one may both be at
    // version 3.
    hearing_ = {};
  }
  const bool changed = invalid || committedShape_ != shape();
  committedShape_ = shape();
  const Pose pose = worldPose();
  const bool jumped = std::exchange(jumped_, false);

  if (changed) {
    const bool fixed = !committedBody_ || committedBody_->isKinematic();
    physics.colliders_.Put(
        {.id = id(),
         .collider = this,
         .bodyId = committedBody_ ? committedBody_->id() : 0,
         .layer = MaskOf(object().layer()),
         .meets = physics.layersMeeting(object().layer()),
         .trigger = trigger_,
         .fixed = fixed,
         .kinematicContacts = fixed && committedBody_ && committedBody_->reportsKinematicContacts(),
         .shape = committedShape_});
  }
  // Put leaves the pose to this call. A changed or jumped collider must not sweep here from the
  // pose its entry held before, or it would touch things it never passed.
  physics.colliders_.Move(id(), pose, /*continuous=*/!changed && !jumped);
  if (!trigger_) CommitSolid(physics, pose, changed);
}

void Collider::CommitSolid(Physics& physics, const Pose& pose, bool changed) {
  if (committedBody_) {
    scenery_.reset();
    const Pose poseInBody = PoseWithin(committedBody_->object());
    // Moving the body as a whole leaves this pose equal, so the body is invalidated only when the
    // collider shifts within it.
    if (changed || poseInBody != poseInBody_) committedBody_->Invalidate();
    poseInBody_ = poseInBody;
  } else if (changed) {
    Solver::Description description{.parts = {{id(), committedShape_}},
                                    .layers = MaskOf(object().layer()),
                                    .collidesWith = physics.layersMeeting(object().layer()),
                                    .bounce = bounce_,
                                    .friction = friction_};
    scenery_ = std::make_unique<Solver::Solid>(physics.solver_, std::move(description), pose);
  } else if (scenery_) {
    scenery_->MoveTo(pose);
  }
}

const ShapePtr& Collider::shape() const {
  // A mirrored scale such as (-2, 1, 1) becomes (2, 1, 1), as MakeShape expects. While the scale
  // stays the same so does the pointer, which Commit relies on to tell that nothing changed.
  const Vec3 scale = glm::abs(object().scale());
  if (!shape_ || scale != shapeScale_) {
    shape_ = MakeShape(scale);
    shapeScale_ = scale;
  }
  return shape_;
}

const Object* Collider::bodyObject() const {
  const Object* found = committedBody_ ? &committedBody_->object() : nullptr;
  // Null for its own object, so that hearers() does not gather the same listeners twice.
  return found == &object() ? nullptr : found;
}

const Collider::Hearers& Collider::hearers() const {
  const Object* bodyObject = this->bodyObject();
  const std::uint32_t own = object().componentsVersion();
  const std::uint32_t body = bodyObject ? bodyObject->componentsVersion() : 0;
  // Looked for again only once a component has come or gone, since most colliders, such as those
  // of loose pieces, are heard by nobody, and are told of contacts in every step, and the ground
  // is told of every piece that lies on it.
  if (!hearing_.known || hearing_.own != own || hearing_.body != body) {
    std::vector<Hearer> found;
    const auto gather = [&found](const Object& holder) {
      for (const Handle<ContactListener>& listener : holder.GetComponents<ContactListener>()) {
        // ContactListener is not itself a Component, so this casts across to the other base and
        // throws if the listener has none.
        found.push_back({listener, &dynamic_cast<Component&>(*listener)});
      }
    };
    gather(object());
    if (bodyObject) gather(*bodyObject);
    // The list is never altered once made, only replaced, so a caller that copied the pointer can
    // go on reading the old one.
    hearing_ = {.known = true,
                .own = own,
                .body = body,
                .hearers = found.empty()
                               ? nullptr
                               : std::make_shared<const std::vector<Hearer>>(std::move(found))};
  }
  return hearing_.hearers;
}

// The ancestor must be the object itself or one above it, since the loop ends only there. The
// result lies along the ancestor's axes but in world lengths. Without rotation, a centre at x = 1
// on a node of scale 2 at x = 3, under an ancestor of scale 2, gives (1 * 2 + 3) * 2 = 10.
Pose Collider::PoseWithin(const Object& ancestor) const {
  // Built from local poses, so that moving the ancestor leaves the answer exactly as it was.
  Pose pose{center_};
  for (const Object* node = &object(); node != &ancestor; node = node->parent()) {
    pose.position *= node->localScale();
    pose = Pose{node->localPosition(), node->localRotation()} * pose;
  }
  pose.position *= ancestor.scale();
  return pose;
}

BoxCollider& BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Reshape();
  return *this;
}

ShapePtr BoxCollider::MakeShape(Vec3 scale) const {
  return ConvexShape::Box(size_ * scale);
}

ShapePtr SphereCollider::MakeShape(Vec3 scale) const {
  // With radius 0.5 and scale (1, 3, 2) the radius becomes 1.5.
  return ConvexShape::Sphere(radius_ * std::max({scale.x, scale.y, scale.z}));
}

ShapePtr CapsuleCollider::MakeShape(Vec3 scale) const {
  // The wider of X and Z sets the radius and Y the height: radius 0.5 and height 2 under scale (2,
  // 3, 1) become 1 and 6.
  return ConvexShape::Capsule(radius_ * std::max(scale.x, scale.z), height_ * scale.y);
}

// The centre is the middle of the bounds, not the average: x values of 0, 0 and 10 give 5. The
// base is initialised first, so it reads the points before they are moved from.
HullCollider::HullCollider(std::vector<Vec3> points)
    : Collider(CenterOf(points)), points_(std::move(points)) {
  for (Vec3& point : points_) {
    point -= center();
  }
}

ShapePtr HullCollider::MakeShape(Vec3 scale) const {
  // Scales a copy, as points_ must stay unscaled for the next scale.
  std::vector<Vec3> scaled = points_;
  for (Vec3& point : scaled) {
    point *= scale;
  }
  return ConvexShape::Hull(scaled);
}

}  // namespace dorvent::engine
