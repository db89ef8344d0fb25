/*
 * Decides what each contact of the knife means: a cut, a landing, a finish, a pickup, a knock back
 * or a death. Blade contacts arrive through CheckCut and then ReportCut, and other collisions
 * through Reportcollision. They share a few flags: cutReported and safeSpotTouched hold until the
 * blade is clear or the player taps, ignoreCollision covers a short time after a tap, and
 * finished_ makes the knife immune to death once it has landed on a finish. The global gameOver
 * value shuts out further cuts and reports.
 */
#include "gameplay/knife/knife_collision_checker.h"

#include "core/device/call_haptic.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/objects/taggable.h"
#include "core/targets/targetable.h"
#include "core/values/game_values.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"
#include "gameplay/knife/landing_spots.h"
#include "gameplay/tags.h"
#include "services/bonus_services.h"
#include "services/progression_services.h"
#include "services/screen_services.h"

namespace dorvent::gameplay {
namespace {

using core::CallHaptic;

constexpr int kCheckpointScore = 100;
constexpr float kPieceMass = 50;
constexpr float kExplosionRadius = 100;

bool IsGameOver() {
  return Values().gameOver.Value;
}

void Haptic(void (CallHaptic::*play)()) {
  if (const Handle<CallHaptic> haptics = CallHaptic::aInstance()) (*haptics.*play)();
}

}  // namespace

void KnifeCollisionChecker::CheckCut(Collider& collider) {
  Object& cut = collider.object();
  if (IsGameOver() || !cut.HasTag(tags::kKnifeTarget)) return;

  if (StandsInStack(cut)) {
    // Every cut in a stack refills this countdown, and the one running watcher treats the run as
    // over when it reaches zero.
    onCUtReporter = cutReportercheckingTime;
    ++cutCounter;
    if (!OnCutLerperWOrking) StartRoutine(WatchStackRun());
  }
  // Keeps the handle from knocking the knife back off something that the blade is cutting.
  cutReported = true;
  // Without its tag the object cannot be cut twice. It also matches no branch of ReportCut, which
  // follows, and so is not deadly either.
  cut.SetTag(Object::kUntagged);

  if (const auto target = cut.GetComponent<core::ITargetable>()) {
    target->Hit();
    if (!core::CompareMYTaggable(cut, marks::kNoCutSeparate)) {
      SliceApart(collider, target->GetMat() ? target->GetMat() : capMaterial);
    }
  }
  Haptic(&CallHaptic::HapticMedium);
}

void KnifeCollisionChecker::ReportCut(Collider& collider) {
  if (IsGameOver()) return;
  Object& touched = collider.object();

  if (touched.HasTag(tags::kSafeSpot)) {
    // A tap clears safeSpotTouched while the blade is still in the spot. The ignoreCollision
    // window then keeps the knife from sticking again before it has left.
    if (!safeSpotTouched && !ignoreCollision) LandOnSafeSpot(touched);
  } else if (touched.HasTag(tags::kKnivesThrowTarget)) {
    LandOnThrowTarget(touched);
  } else if (touched.HasTag(tags::kFinish)) {
    ReachFinish(touched);
  } else if (touched.HasTag(tags::kInvisibleFinish)) {
    ReachInvisibleFinish(touched);
  } else if (touched.HasTag(tags::kRope)) {
    touched.SetActive(false);
    if (auto throwing = Find<services::KnifeThrowService>()) throwing->HandlerDeactivated();
  } else if (touched.HasTag(tags::kWheelPart)) {
    HitWheelPart(touched);
  } else if (touched.HasTag(tags::kFlyingChest)) {
    if (auto chest = Find<services::FlyingChestService>()) chest->GiveReward();
  } else {
    DieIfDeadly(touched);
  }
}

void KnifeCollisionChecker::Reportcollision(Collider& collider) {
  // DieIfDeadly is called for its effect as well as its answer. It comes before the checks below,
  // so an obstacle kills even during a cut or just after a tap.
  if (IsGameOver() || finished_ || DieIfDeadly(collider.object())) return;
  if (cutReported || safeSpotTouched || ignoreCollision) return;
  // With X5Reached set the knife still bounces, but OnKnockedBack is not raised.
  KnockBack(knockBackAngle, knockBackSpeed, /*announce=*/!Values().X5Reached.Value);
}

void KnifeCollisionChecker::ExitedColiders() {
  cutReported = false;
  safeSpotTouched = false;
}

void KnifeCollisionChecker::CutReportOff() {
  ExitedColiders();
  // Otherwise the window of an earlier tap could end in the middle of this one.
  ignoring_.Stop();
  ignoring_ = StartRoutine(IgnoreCollisionsBriefly());
}

void KnifeCollisionChecker::KnockBackKnife(float angle, float force) {
  KnockBack(angle, force, /*announce=*/true);
}

void KnifeCollisionChecker::Die() {
  if (IsGameOver() || finished_) return;
  // Set before any event goes out, so that a contact reported by a handler finds the game over and
  // cannot cause a second death.
  Values().gameOver.SetMyValue(true);
  // The flight constraints would keep the dead knife from tumbling freely.
  myRigid->SetConstraints(freeze::kNothing);
  Events().OnGameRestartRequest.RaiseEmpty();
  OnKnifeDied.Invoke();
  Haptic(&CallHaptic::HapticFail);
}

// Undoes what hitting the wheel's target part leaves behind, so that another throw can be judged.
void KnifeCollisionChecker::ResetWheelLevel() {
  safeSpotTouched = false;
  ignoreCollision = false;
  Values().gameOver.SetMyValue(false);
}

void KnifeCollisionChecker::ResetDrag() {
  myRigid->SetAngularDrag(kKnifeAngularDrag);
  cutCounter = 0;
}

void KnifeCollisionChecker::OnStart() {
  stopper = object().GetComponent<KnifeStopper>();
  mover = object().GetComponent<KnifeMover>();
  Shared<Touch>().OnFingerDown.Add(this, &KnifeCollisionChecker::CutReportOff);
}

void KnifeCollisionChecker::OnDisable() {
  Shared<Touch>().OnFingerDown.RemoveAllOf(this);
}

void KnifeCollisionChecker::PhysicsUpdate() {
  const Vec3 velocity = myRigid->velocity();
  if (glm::length(velocity) > velocityClamp) {
    // Shortens the vector and keeps its direction: with a clamp of 20, (0, -30, 40) has length 50
    // and becomes (0, -12, 16).
    myRigid->SetVelocity(ClampMagnitude(velocity, velocityClamp));
  }
}

void KnifeCollisionChecker::OnTriggerEnter(Collider& other) {
  Object& entered = other.object();
  if (entered.HasTag(tags::kAlternativeTp)) {
    if (auto portal = Find<services::AlternatePathService>()) {
      portal->TriggerAlternativePathInterstitial();
    }
  } else if (entered.HasTag(tags::kAddKnife)) {
    const auto pickup = entered.GetComponent<services::AddKnifeService>();
    const auto throwing = Find<services::KnifeThrowService>();
    // A pickup worth 3 adds three knives. If the pickup or the throwing service is absent the loop
    // does not run, but the object is still switched off.
    for (int i = 0; pickup && throwing && i < pickup->Value(); ++i) {
      throwing->AddKnife();
    }
    entered.SetActive(false);
  }
}

void KnifeCollisionChecker::SliceApart(Collider& collider, const MaterialPtr& cap) {
  const Vec3 cutPoint = collider.ClosestPoint(object().position());
  // The cut plane passes through the collider's point nearest the knife and has the knife's right
  // as its normal, so it lies along the blade.
  for (RigidBody* piece : pieces->Cut(collider, cutPoint, object().right(), cap)) {
    piece->SetMass(kPieceMass);
    if (Values().bonusLevelActive.Value) piece->object().Add<KnifeTarget>();
    if (useExplosion) {
      piece->AddExplosion(explosionForce, piece->object().position(), kExplosionRadius);
    } else {
      // Pushes away from the knife, harder with distance: a force of 5 and a cut point 0.4 away
      // give an impulse of 2.
      piece->AddImpulse(explosionForce * (cutPoint - object().position()));
    }
  }
}

Routine KnifeCollisionChecker::WatchStackRun() {
  OnCutLerperWOrking = true;
  bool dropping = false;
  while (onCUtReporter > 0) {
    onCUtReporter -= Time::Delta();
    // The exchange lets OnCutting through once per run, however many cuts follow.
    if (cutCounter >= kCutsToDrop && !std::exchange(dropping, true)) mover->OnCutting();
    co_await NextFrame();
  }
  // Matches the OnCutting call above; a run too short to start the drop has nothing to end.
  if (cutCounter >= kCutsToDrop) mover->CuttingOverContinueRotation();
  ResetDrag();
  OnCutLerperWOrking = false;
}

Routine KnifeCollisionChecker::IgnoreCollisionsBriefly() {
  ignoreCollision = true;
  co_await Seconds(kIgnoreAfterTap);
  ignoreCollision = false;
}

void KnifeCollisionChecker::Stick() {
  safeSpotTouched = true;
  stopper->StopKnife();
  // KnifeFallShot reads a kinematic body as a standing knife, so this also ends a fall shot.
  myRigid->SetKinematic();
  Haptic(&CallHaptic::HapticMedium);
}

void KnifeCollisionChecker::LandOnSafeSpot(Object& spot) {
  if (auto achievements = Find<services::LongTermAchievementService>()) {
    achievements->ReportGroundTouch();
  }
  if (auto mission = Find<services::SingularMissionService>()) mission->ReportGroundTouch();
  Stick();

  const auto checkpoint = spot.GetComponentInParent<CheckpointPiece>();
  // Only the latest spot is remembered. Landing twice on A scores once, but going from A to B and
  // back to A scores A again.
  if (checkpoint && spot.id() != lastCheckPointid) {
    lastCheckPointid = spot.id();
    checkpoint->OnCheckPointReached();
    checkpoint->PlayCheckpointReachedEffects();
    Events().OnTargetCutCustomScore.RaiseIntVector3(kCheckpointScore, object().position());
  }
  if (const auto slab = spot.GetComponent<FinishSlab>()) slab->SlabHit();
  OnSafeSpotStab.Invoke();
}

void KnifeCollisionChecker::LandOnThrowTarget(Object& target) {
  // Goes round LandOnFinish, since finished_ would stop the knives still to be thrown from
  // counting.
  LandOnSlab(target, /*withEffects=*/false);
  const auto throwing = Find<services::KnifeThrowService>();
  if (!throwing) return;
  if (throwing->KnivesLeft() > 0) {
    throwing->PrepareNextKnife();
  } else {
    throwing->ShowExtraThrow();
  }
}

void KnifeCollisionChecker::ReachFinish(Object& block) {
  if (finished_) return;
  if (!core::AbTestController::BonusLevelOffer()) {
    return LandOnFinish(block, !core::AbTestController::HorizontalBonusEnd());
  }

  // The offer may call back later, so the lambda holds handles and does nothing if the knife or
  // the block has gone by then.
  const Action land = [self = Handle(this), block = Handle(block)] {
    if (self && block) self->LandOnFinish(*block, /*withEffects=*/true);
  };
  if (auto offer = Find<services::BonusLevelOfferService>()) {
    // At player level 5 the offer is asked about level 4.
    offer->TryShowOffer(SafeSubtract(Values().playerLevel.Value, 1), land);
  } else {
    land();
  }
}

/// A blade across two blocks is reported again at every step, so only the first landing counts.
void KnifeCollisionChecker::LandOnFinish(Object& block, bool withEffects) {
  if (!std::exchange(finished_, true)) LandOnSlab(block, withEffects);
}

void KnifeCollisionChecker::LandOnSlab(Object& block, bool withEffects) {
  Stick();
  if (const auto checkpoint = block.GetComponentInParent<CheckpointPiece>()) {
    checkpoint->OnCheckPointReached();
    if (withEffects) checkpoint->PlayCheckpointReachedEffects();
  }
  if (const auto slab = block.GetComponent<FinishSlab>()) slab->SlabHit();
  OnSafeSpotStab.Invoke();
}

void KnifeCollisionChecker::ReachInvisibleFinish(Object& catcher) {
  if (finished_) return;
  // Unlike Stick, this does not make the body kinematic. The flag keeps later touches from
  // knocking the knife back.
  safeSpotTouched = true;
  stopper->StopKnife();
  if (const auto checkpoint = catcher.GetComponentInParent<CheckpointPiece>()) {
    checkpoint->OnCheckPointReached();
  }
  OnSafeSpotStab.Invoke();
}

void KnifeCollisionChecker::HitWheelPart(Object& part) {
  const auto segment = part.GetComponent<services::WheelPartService>();
  if (!segment) return;
  if (segment->IsTargetPart()) {
    // With the tap's timer stopped, nothing clears ignoreCollision until ResetWheelLevel or the
    // end of a later tap's window.
    ignoring_.Stop();
    ignoreCollision = true;
    Stick();
    Values().gameOver.SetMyValue(true);
  }
  segment->Hit();
}

bool KnifeCollisionChecker::DieIfDeadly(const Object& touched) {
  const bool ground = touched.HasTag(tags::kGroundDeath);
  if (finished_ || (!ground && !touched.HasTag(tags::kObstacle))) return false;
  // First, since the death may fail the level at once and that is reported with its cause.
  if (auto tracking = Find<services::TrackingService>()) {
    tracking->SetDeathCause(ground ? "Ground" : "Obstacle");
  }
  Die();
  return true;
}

void KnifeCollisionChecker::KnockBack(float angle, float speed, bool announce) {
  // Contacts within knockBackTimer seconds of the last knock are dropped, so one bump does not
  // count several times.
  if (Time::Now() <= nextKnock) return;
  nextKnock = Time::Now() + knockBackTimer;
  // The angle lifts the push from straight back towards up: 30 degrees at speed 10 gives about 5
  // up and 8.7 back.
  myRigid->SetVelocity(AngleAxis(angle, kRight) * -kForward * speed);
  if (announce) Events().OnKnockedBack.RaiseEmpty();
  OnKnifeKnockBack.Invoke();
  Haptic(&CallHaptic::HapticMedium);
}

}  // namespace dorvent::gameplay
