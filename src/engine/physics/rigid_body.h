#pragma once

#include <memory>
#include <optional>

#include "engine/physics/solver.h"
#include "engine/scene/component.h"

namespace dorvent::engine {

class Physics;

/// Bits of a body's constraint mask. The axes are the world's.
namespace freeze {
inline constexpr int kNothing = 0;
inline constexpr int kPositionX = 2;
inline constexpr int kPositionY = 4;
inline constexpr int kPositionZ = 8;
inline constexpr int kRotationX = 16;
inline constexpr int kRotationY = 32;
inline constexpr int kRotationZ = 64;
}  // namespace freeze

/// Makes one body of the colliders on and below its object. Moving the object, or a parent, moves
/// the body: in a PhysicsUpdate as part of that step's motion, at any other time as a jump, which
/// touches nothing on its way. The object holds the pose of the last step and is drawn between the
/// last two. The body collides with whatever the layer of any of its solid colliders does.
class RigidBody final : public Component {
 public:
  /// A kinematic body moves only with its object, and its velocities are zero.
  bool isKinematic() const { return kinematic_; }
  RigidBody& SetKinematic(bool kinematic = true);
  /// While kinematic, its solids touch scenery and other kinematic bodies, though neither pushes
  /// the other, and their contacts are told as those of a dynamic body are.
  bool reportsKinematicContacts() const { return kinematicContacts_; }
  RigidBody& SetKinematicContacts(bool report = true);
  bool usesGravity() const { return useGravity_; }
  RigidBody& SetUseGravity(bool useGravity);
  int constraints() const { return constraints_; }
  RigidBody& SetConstraints(int freezeMask);
  float mass() const { return mass_; }
  RigidBody& SetMass(float mass);
  /// Replaces what the colliders imply: the mass lies `spread` units around the local `center`.
  RigidBody& SetMassDistribution(Vec3 center, float spread);
  /// Speed decays as exp(-drag * seconds).
  float drag() const { return drag_; }
  RigidBody& SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  RigidBody& SetAngularDrag(float drag);
  /// A body that has lain still for a while sleeps, and costs nothing until it is disturbed.
  RigidBody& SetCanSleep(bool canSleep);
  bool sleeping() const;

  Vec3 velocity() const { return velocity_; }
  RigidBody& SetVelocity(Vec3 velocity);
  /// In radians a second, about the world's axes.
  Vec3 angularVelocity() const { return angularVelocity_; }
  RigidBody& SetAngularVelocity(Vec3 velocity);

  void AddVelocityChange(Vec3 change) { SetVelocity(velocity_ + change); }
  void AddImpulse(Vec3 impulse) { AddVelocityChange(impulse / mass_); }
  /// Adds `speed` away from the centre, less with distance, and none from `radius` on.
  void AddExplosion(float speed, Vec3 center, float radius);
  Vec3 worldCenterOfMass();

 private:
  friend class Collider;
  friend class Physics;

  struct MassDistribution {
    Vec3 center;
    float spread = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  /// Has it rebuilt from its colliders before the next step or query.
  void Invalidate();
  void InvalidateColliders();
  /// Tells the colliders that are part of it whether they are fixed, and whether they report it.
  void RetellMotion();
  RigidBody& Redrive();
  void Enqueue();
  void Commit(Physics& physics);
  Solver::Description Describe(const Physics& physics);
  void Weigh(Solver::Description& description);
  /// Takes over the result of a step. Returns whether the body moved.
  bool FollowSolver();
  void Draw(float stepFraction);
  Pose objectPose() const { return {object().position(), object().rotation()}; }

  bool kinematic_ = false;
  bool kinematicContacts_ = false;
  bool useGravity_ = true;
  bool canSleep_ = true;
  int constraints_ = freeze::kNothing;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  std::optional<MassDistribution> distribution_;
  Vec3 velocity_;
  Vec3 angularVelocity_;

  bool queued_ = false;
  bool invalid_ = true;
  bool redrive_ = true;
  bool jumped_ = false;
  bool following_ = false;
  Vec3 centerOfMass_;  ///< From the object's origin, in world units.
  Pose drawnFrom_;     ///< The object's pose before the last step...
  Pose drawnTo_;       ///< ...and after it.
  std::unique_ptr<Solver::Solid> solid_;
};

}  // namespace dorvent::engine
