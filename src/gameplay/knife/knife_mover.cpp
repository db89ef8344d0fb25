/*
 * Drives the knife by setting its velocity and rotation directly: a tap kicks the flip and
 * launches a jump, and each physics step then turns the knife and holds it at x = 0. The stop
 * flags halt the turning and refuse new kicks, while a cut changes the turn speed and the
 * constraints. Alongside, it times descents for the services and counts targets for the final
 * percentage.
 */
#include "gameplay/knife/knife_mover.h"

#include <algorithm>
#include <cmath>

#include "core/targets/targetable.h"
#include "core/values/game_values.h"
#include "services/progression_services.h"

namespace dorvent::gameplay {
namespace {

constexpr float kForwardShare = 0.5f;
/// The target pitch starts this far behind the knife's, less the turn speed it was given.
constexpr float kStartLag = 100;
constexpr float kRestartPitch = 240;
constexpr float kCentreLineReach = 2;
constexpr float kFallSlice = 0.1f;

}  // namespace

// The flags must be cleared before the kick, which would otherwise return without a jump. A total
// stop is not cleared here, so it still wins.
void KnifeMover::Go() {
  ignoreContinueRotation = false;
  stop = false;
  myRigid->SetConstraints(kFlightConstraints).SetAngularDrag(kKnifeAngularDrag);
  InitialKick();
}

void KnifeMover::Stop() {
  // Without this, the end of a cut would clear the stop again in CuttingOverContinueRotation.
  ignoreContinueRotation = true;
  stop = true;
  if (!Values().gameOver.Value) myRigid->SetConstraints(kFlightConstraints);
  flip.cutting = false;
}

void KnifeMover::InitialKick() {
  flip.cutting = false;
  // Set before the early return, so even a kick that is refused swallows the next TapRotate.
  initCalled = true;
  flip.Kick();
  if (stop || totalStop) return;
  rotationStarted = true;
  // A second call at the same game time must not measure again, or the interval would become 0 and
  // the rise would be the new jump's. Jumps at 10.0 and 10.4 s give 0.4, however often the second
  // is asked for. Rest is read here because Jump ends the kinematic state.
  if (const double now = Time::Precise().game; now != jumpedAt) {
    jumpedBefore = std::exchange(jumpedAt, now);
    jumpedFromRest = myRigid->isKinematic();
    riseBeforeJump = jumpedFromRest ? 0 : myRigid->velocity().y;
  }
  Jump();
  OnKnifeJump.Invoke(jumpedFromRest);
}

void KnifeMover::TapRotate() {
  if (std::exchange(initCalled, false)) return;
  flip.Kick();
  if (!stoped) Jump();
}

Vec3 KnifeMover::TakeOffVelocity(float frameSeconds) const {
  return jumpForce * Vec3(0, 1 + frameSeconds, kForwardShare);
}

void KnifeMover::OnCutting() {
  flip.cutting = true;
  flip.quaternionRotspeed = flip.onCutQuaternionRotSpeed;
  myRigid->SetConstraints(kCuttingConstraints);
}

void KnifeMover::CuttingOverContinueRotation() {
  if (ignoreContinueRotation) return;
  flip.cutting = false;
  stop = false;
  flip.quaternionRotspeed = flip.minQuaternionRotspeed;
}

void KnifeMover::OnrestartRequest() {
  flip.quaternionAnglecounter = kRestartPitch;
}

void KnifeMover::OnITargetReceive(core::ITargetable& target) {
  const Object& targetObject = target.GetMyTarget();
  if (std::abs(targetObject.position().x) >= kCentreLineReach) return;
  // A target may announce itself repeatedly, but its id is stored once, so the percentage isn't
  // diluted.
  if (std::ranges::find(targets, targetObject.id()) == targets.end()) {
    targets.push_back(targetObject.id());
  }
}

void KnifeMover::OnGameSuccess() {
  const int score = Values().inGameScore.Value;
  const bool measurable = score > 0 && !targets.empty();
  // A score of 30 over 20 targets gives 150. With no score or no targets the result is 0, which
  // also avoids dividing by zero.
  const float share = measurable ? static_cast<float>(score) / targetCount() : 0;
  OnLevelCutPercentage.Invoke(TruncateToInt(share * 100));
}

void KnifeMover::OnStart() {
  flip.quaternionAnglecounter = PitchOf(object().rotation()) + flip.quaternionRotspeed - kStartLag;
}

void KnifeMover::PhysicsUpdate() {
  if (stopped()) return;
  const Vec3 position = object().position();
  const Quat rotation = flip.Advance(object().rotation(), rotor->up(), Time::Delta());
  object().SetPosition({0, position.y, position.z}).SetRotation(rotation);
}

void KnifeMover::Update() {
  const bool falling = myRigid->velocity().y < 0;
  if (falling) fallTimer += Time::Delta();
  // While falling, time is saved up until it passes 0.1 s: frames of 0.04 s report 0.12 on the
  // third. Once the fall ends, any remainder goes out at once, and an empty timer reports nothing.
  if (fallTimer <= (falling ? kFallSlice : 0)) return;

  const float seconds = std::exchange(fallTimer, 0);
  if (auto achievements = Find<services::LongTermAchievementService>()) {
    achievements->ReportFallTimer(seconds);
  }
  if (auto mission = Find<services::SingularMissionService>()) mission->ReportFallTime(seconds);
}

void KnifeMover::Jump() {
  myRigid->SetKinematic(false).SetVelocity(TakeOffVelocity(Time::Delta()));
}

}  // namespace dorvent::gameplay
