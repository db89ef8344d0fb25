/*
 * Keeps a scene object and its solid in the solver in agreement. Setters record the wanted state
 * and mark what is out of date, and Commit later rebuilds, moves or drives the solid, so several
 * changes share one rebuild. After each step FollowSolver brings velocities and pose back to the
 * object, and Draw blends between the last two poses. The solid's origin is the centre of mass,
 * not the object's origin, so poses are converted on the way in and out.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace dorvent::engine {
namespace {

// Bullet takes a mass of 0 for a body that cannot be pushed, and AddImpulse divides by the mass.
constexpr float kSmallestMass = 0.001f;
/// Thin slices get the inertia of something this thick, which keeps their contacts calm.
constexpr float kThinnestForInertia = 0.3f;

/// 1 for each of three axes that is not frozen. Their bits follow that of X.
Vec3 FreeAxes(int constraints, int bitOfX) {
  // Multiplication binds tighter than `&`. With only kPositionY (4) frozen and a bitOfX of 2, the
  // tests are against 2, 4 and 8, which gives (1, 0, 1).
  return Vec3(!(constraints & bitOfX), !(constraints & bitOfX * 2), !(constraints & bitOfX * 4));
}

}  // namespace

RigidBody& RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return *this;
  kinematic_ = kinematic;
  velocity_ = angularVelocity_ = Vec3(0);
  // The solid takes its kind of motion only when it is made, so it has to be made again.
  Invalidate();
  RetellMotion();
  return *this;
}

RigidBody& RigidBody::SetKinematicContacts(bool report) {
  if (report == kinematicContacts_) return *this;
  kinematicContacts_ = report;
  RetellMotion();
  return *this;
}

RigidBody& RigidBody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  return Redrive();
}

RigidBody& RigidBody::SetConstraints(int freezeMask) {
  constraints_ = freezeMask;
  // Passing the present velocities through their setters drops whatever they have along newly
  // frozen axes.
  return SetVelocity(velocity_).SetAngularVelocity(angularVelocity_);
}

RigidBody& RigidBody::SetMass(float mass) {
  mass_ = std::max(mass, kSmallestMass);
  Invalidate();
  return *this;
}

RigidBody& RigidBody::SetMassDistribution(Vec3 center, float spread) {
  distribution_ = MassDistribution{center, spread};
  Invalidate();
  return *this;
}

RigidBody& RigidBody::SetDrag(float drag) {
  drag_ = drag;
  return Redrive();
}

RigidBody& RigidBody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  return Redrive();
}

RigidBody& RigidBody::SetCanSleep(bool canSleep) {
  canSleep_ = canSleep;
  // Like mass, this is read only when a solid is made, so driving the existing one would not be
  // enough.
  Invalidate();
  return *this;
}

bool RigidBody::sleeping() const {
  // A queued body counts as awake, since its commit may wake it.
  return solid_ && !queued_ && !solid_->awake();
}

RigidBody& RigidBody::SetVelocity(Vec3 velocity) {
  if (!kinematic_) velocity_ = velocity * FreeAxes(constraints_, freeze::kPositionX);
  return Redrive();
}

RigidBody& RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (!kinematic_) angularVelocity_ = velocity * FreeAxes(constraints_, freeze::kRotationX);
  return Redrive();
}

void RigidBody::AddExplosion(float speed, Vec3 center, float radius) {
  const Vec3 away = worldCenterOfMass() - center;
  // Falls off linearly and ignores mass: speed 10 and radius 4 add 7.5 at a distance of 1.
  AddVelocityChange(Normalized(away) * speed * Clamp01(1 - glm::length(away) / radius));
}

Vec3 RigidBody::worldCenterOfMass() {
  // The centre of mass is worked out during a commit, so a pending rebuild has to come first.
  Shared<Physics>().CommitChanges();
  return objectPose() * centerOfMass_;
}

void RigidBody::OnEnable() {
  WatchMoves();
  Shared<Physics>().bodies_.push_back(this);
  // Starting with a jump makes both drawn poses the present one, so nothing is blended from before
  // the body was enabled.
  invalid_ = jumped_ = true;
  Enqueue();
  InvalidateColliders();
}

void RigidBody::OnDisable() {
  solid_.reset();
  std::erase(Shared<Physics>().bodies_, this);
  object().ClearDrawnPose();
  InvalidateColliders();
}

void RigidBody::OnMoved() {
  // FollowSolver's own move must not be queued, or it would be sent back to the solver and wake
  // the body every step.
  if (following_ || !activeAndEnabled()) return;
  // One jump makes the whole move until the next commit a jump, even if continuous moves follow.
  jumped_ = jumped_ || !Shared<Physics>().movesAreContinuous();
  Enqueue();
}

void RigidBody::Invalidate() {
  invalid_ = true;
  Redrive();
}

void RigidBody::RetellMotion() {
  ColliderSet& colliders = Shared<Physics>().colliders_;
  for (const Handle<Collider>& collider : object().GetComponentsInChildren<Collider>()) {
    // A collider below this object may belong to another body, and one that is not in the set has
    // no motion to update.
    if (collider->committedBody_ != this || !colliders.Find(collider->id())) continue;
    colliders.SetMotion(collider->id(), kinematic_, kinematic_ && kinematicContacts_);
  }
}

void RigidBody::InvalidateColliders() {
  for (const Handle<Collider>& collider : object().GetComponentsInChildren<Collider>()) {
    if (collider) collider->Invalidate();
  }
}

RigidBody& RigidBody::Redrive() {
  redrive_ = true;
  // While disabled, only the flag is kept; OnEnable queues the body.
  if (activeAndEnabled()) Enqueue();
  return *this;
}

void RigidBody::Enqueue() {
  if (std::exchange(queued_, true)) return;
  Shared<Physics>().changedBodies_.push_back(this);
}

void RigidBody::Commit(Physics& physics) {
  // Cleared first, so that a change made from here on can queue the body again.
  queued_ = false;
  if (!activeAndEnabled()) return;

  const Pose pose = objectPose();
  // The exchange stands first so that the flag is cleared for kinematic bodies too. They are drawn
  // where they are, without blending.
  if (std::exchange(jumped_, false) || kinematic_) {
    drawnFrom_ = drawnTo_ = pose;
    object().ClearDrawnPose();
  }
  if (std::exchange(invalid_, false)) {
    solid_.reset();
    // Has to run before the pose is put together below, since it sets centerOfMass_.
    Solver::Description description = Describe(physics);
    solid_ = std::make_unique<Solver::Solid>(physics.solver_, std::move(description),
                                             pose * Pose{centerOfMass_});
    redrive_ = true;
  } else {
    solid_->MoveTo(pose * Pose{centerOfMass_});
  }
  // A kinematic body drops the flag unused. Turning dynamic rebuilds the solid, which sets it
  // again.
  if (std::exchange(redrive_, false) && !kinematic_) {
    solid_->Apply({.velocity = velocity_,
                   .angularVelocity = angularVelocity_,
                   .gravity = useGravity_ ? physics.gravity() : Vec3(0),
                   .freeToMove = FreeAxes(constraints_, freeze::kPositionX),
                   .freeToTurn = FreeAxes(constraints_, freeze::kRotationX),
                   .drag = drag_,
                   .angularDrag = angularDrag_});
  }
}

Solver::Description RigidBody::Describe(const Physics& physics) {
  Solver::Description description{
      .motion = kinematic_ ? Solver::Motion::Kinematic : Solver::Motion::Dynamic,
      .mass = mass_,
      .canSleep = canSleep_};
  for (const Handle<Collider>& collider : object().GetComponentsInChildren<Collider>()) {
    if (collider->committedBody_ != this || collider->isTrigger()) continue;
    description.parts.push_back({collider->id(), collider->committedShape_, collider->poseInBody_});
    // The solid has a single set of layers and surface values, so its parts pool theirs: the
    // layers are joined, and the highest bounce and friction win.
    description.layers |= MaskOf(collider->object().layer());
    description.collidesWith |= physics.layersMeeting(collider->object().layer());
    description.bounce = std::max(description.bounce, collider->bounce_);
    description.friction = std::max(description.friction, collider->friction_);
  }
  Weigh(description);
  return description;
}

/// The body is weighed as the box around its parts.
void RigidBody::Weigh(Solver::Description& description) {
  Bounds bounds;
  for (const Solver::Part& part : description.parts) {
    bounds.Include(PlacedShape{*part.shape, part.pose}.bounds());
  }

  if (distribution_) {
    centerOfMass_ = distribution_->center * object().scale();
    // Treats all mass as `spread` away from each axis: mass 2 and spread 0.5 give 0.5 on all
    // three.
    description.inertia = Vec3(mass_ * distribution_->spread * distribution_->spread);
  } else {
    centerOfMass_ = bounds.empty() ? Vec3(0) : bounds.center();
    // Exactly on a lone part, which then needs no compound around it.
    if (description.parts.size() == 1) centerOfMass_ = description.parts.front().pose.position;
    const Vec3 size = glm::max(bounds.size(), Vec3(kThinnestForInertia));
    // The inertia of a solid box, where each axis counts the other two sides. Mass 12 and size (1,
    // 2, 3) give 14 - (1, 4, 9) = (13, 10, 5).
    description.inertia = mass_ / 12 * (Vec3(glm::dot(size, size)) - size * size);
  }
  for (Solver::Part& part : description.parts) {
    // Parts are placed from the centre of mass, which is the solid's origin.
    part.pose.position -= centerOfMass_;
  }
}

bool RigidBody::FollowSolver() {
  if (kinematic_ || !solid_) return false;
  const bool wasMoving = drawnFrom_ != drawnTo_;
  drawnFrom_ = drawnTo_;
  if (!solid_->awake()) {
    velocity_ = angularVelocity_ = Vec3(0);
    // Returns true once more after the last motion, so that Draw runs again and clears the blended
    // pose.
    return wasMoving;
  }

  velocity_ = solid_->velocity();
  angularVelocity_ = solid_->angularVelocity();
  // Undoes the offset that Commit added, going from the centre of mass back to the object's
  // origin.
  const Pose pose = solid_->pose() * Pose{-centerOfMass_};
  following_ = true;
  object().SetPosition(pose.position).SetRotation(pose.rotation);
  following_ = false;
  // Read back from the object, so that it holds the pose the object reports after the move.
  drawnTo_ = objectPose();
  return true;
}

void RigidBody::Draw(float stepFraction) {
  if (drawnFrom_ == drawnTo_) return object().ClearDrawnPose();
  // Drawing trails the simulation by up to one step: a fraction of 0.25 shows a quarter of the way
  // from the older pose to the newer.
  const Pose drawn = Between(drawnFrom_, drawnTo_, stepFraction);
  object().SetDrawnPose(drawn.position, drawn.rotation);
}

}  // namespace dorvent::engine
