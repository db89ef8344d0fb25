#pragma once

#include <string_view>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "gameplay/cutting/cut_pieces.h"

namespace dorvent::engine {
class RigidBody;
}

namespace dorvent::gameplay {

class KnifeMover;
class KnifeStopper;

/// Decides what becomes of everything that the knife touches, by its tag: targets are cut, the
/// blade sticks in safe spots, hazards kill, and the handle bounces off the rest.
class KnifeCollisionChecker final : public Component, public ContactListener {
 public:
  /// After a tap, nothing holds the knife or knocks it back for this many seconds.
  static constexpr float kIgnoreAfterTap = 0.2f;
  /// This many quick cuts in a stack make the knife drop straight down.
  static constexpr int kCutsToDrop = 5;

  /// The blade has met something: cuts it if it is a target.
  void CheckCut(Collider& collider);
  /// The blade has met something: sticks, dies or plays its part in a bonus mode.
  void ReportCut(Collider& collider);
  /// The handle has hit something.
  void Reportcollision(Collider& collider);
  /// The blade is clear of everything.
  void ExitedColiders();
  /// A finger went down, anywhere and whatever the state of the game.
  void CutReportOff();

  /// `angle` is up from straight back.
  void KnockBackKnife(float angle, float force);
  /// Does nothing to a knife that is dead already, or whose level is won.
  void Die();
  /// The bonus world is won in mid-flight, and wherever the knife then falls must not lose it.
  void OnGameSuccess() { finished_ = true; }
  void ResetWheelLevel();
  void ResetDrag();

  Callbacks<> OnKnifeKnockBack;
  Callbacks<> OnKnifeDied;
  /// The blade has landed in a safe spot or on a finish.
  Callbacks<> OnSafeSpotStab;

  Handle<RigidBody> myRigid;
  Handle<CutPieces> pieces;
  MaterialPtr capMaterial;  ///< For targets that have no inside of their own.
  float explosionForce = 0;
  /// False pushes the pieces away from the knife instead of away from each other.
  bool useExplosion = true;
  float knockBackSpeed = 0;
  float knockBackAngle = 0;
  float knockBackTimer = 0.4f;  ///< The least time between two knock-backs.
  float velocityClamp = 0;
  /// A run through a stack ends after this many seconds without a cut.
  float cutReportercheckingTime = 0.1f;

 private:
  void OnStart() override;
  void OnDisable() override;
  void PhysicsUpdate() override;
  void OnCollisionEnter(Collider& other) override { Reportcollision(other); }
  void OnTriggerEnter(Collider& other) override;

  void SliceApart(Collider& collider, const MaterialPtr& cap);
  Routine WatchStackRun();
  Routine IgnoreCollisionsBriefly();

  void Stick();
  void LandOnSafeSpot(Object& spot);
  void LandOnThrowTarget(Object& target);
  void ReachFinish(Object& block);
  void LandOnFinish(Object& block, bool withEffects);
  void LandOnSlab(Object& block, bool withEffects);
  void ReachInvisibleFinish(Object& catcher);
  void HitWheelPart(Object& part);
  /// Returns whether the object is one that kills.
  bool DieIfDeadly(const Object& touched);
  void KnockBack(float angle, float speed, bool announce);

  Handle<KnifeStopper> stopper;
  Handle<KnifeMover> mover;
  bool cutReported = true;
  bool safeSpotTouched = true;
  bool ignoreCollision = false;
  bool finished_ = false;
  TaskHandle ignoring_;
  float nextKnock = 0;
  std::uint64_t lastCheckPointid = 0;

  int cutCounter = 0;
  float onCUtReporter = 0;  ///< Seconds left of the run through a stack.
  bool OnCutLerperWOrking = false;
};

}  // namespace dorvent::gameplay
