#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "gameplay/cutting/conveyable.h"
#include "gameplay/knife/flip_control.h"
#include "gameplay/knife/stoppable.h"

namespace dorvent::core {
class ITargetable;
}

namespace dorvent::gameplay {

/// The knife's constraints in flight: it stays in the course's plane.
inline constexpr int kFlightConstraints =
    freeze::kPositionX | freeze::kRotationY | freeze::kRotationZ;
/// While it drops through a stack.
inline constexpr int kCuttingConstraints = kFlightConstraints | freeze::kPositionZ;
inline constexpr float kKnifeAngularDrag = 0.5f;

/// Makes the knife jump at a tap and flip in between.
class KnifeMover final : public Component, public IStoppable, public IConveyable {
 public:
  void Go() override;
  void Stop() override;
  /// No tap moves the knife again in this level.
  void TotalStop() { totalStop = true; }
  bool totallyStopped() const { return totalStop; }
  /// Whether the flip is at a standstill.
  bool stopped() const { return stop || totalStop || !rotationStarted; }

  /// Jumps, unless the knife is stopped.
  void InitialKick();
  /// A bare jump for a finger handler. The first after an InitialKick is swallowed.
  void TapRotate();
  /// The velocity with which a jump begins in a frame of that many seconds.
  Vec3 TakeOffVelocity(float frameSeconds) const;
  void StartRotation() { rotationStarted = true; }

  void OnCutting();
  void CuttingOverContinueRotation();
  void NotOnConveyorBeltAnyMore() { myRigid->SetKinematic(false); }
  void OnrestartRequest();

  /// Counts a target that stands near the centre line.
  void OnITargetReceive(core::ITargetable& target);
  int targetCount() const { return static_cast<int>(targets.size()); }
  /// Announces the level's score as a percentage of its targets.
  void OnGameSuccess();

  Object& GetMyTransform() override { return object(); }

  /// With `fromRest` true for a jump out of whatever the blade was stuck in.
  Callbacks<bool> OnKnifeJump;
  /// Not the shared event of this name: it goes by the score, so it can be far above 100.
  Callbacks<int> OnLevelCutPercentage;
  Handle<Object> rotor;  ///< Its up direction is where the blade points.
  Handle<RigidBody> myRigid;
  FlipControl flip;
  float jumpForce = 0;
  bool stoped = false;  ///< Blocks TapRotate.
  /// Seconds of game time from the jump before the last to the last. A tap may ask for a jump more
  /// than once: that is one jump.
  float SecondsBetweenJumps() const { return static_cast<float>(jumpedAt - jumpedBefore); }
  /// The upward speed that the knife had just before the last jump.
  float RiseBeforeJump() const { return riseBeforeJump; }

 private:
  void OnStart() override;
  void PhysicsUpdate() override;
  void Update() override;

  void Jump();

  std::vector<std::uint64_t> targets;  ///< The ids of their objects.
  float fallTimer = 0;                 ///< Seconds of descent not reported yet.
  bool initCalled = false;
  bool rotationStarted = false;
  bool ignoreContinueRotation = false;
  bool stop = false;
  bool totalStop = false;
  double jumpedAt = -1e9;
  double jumpedBefore = -1e9;
  bool jumpedFromRest = false;
  float riseBeforeJump = 0;
};

}  // namespace dorvent::gameplay
