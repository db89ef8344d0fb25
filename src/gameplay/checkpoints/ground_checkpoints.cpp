/*
 * Finds checkpoints on the ground beneath the knife by casting down from above it. LateUpdate
 * moves the clearance object to the point hit, and that object's handler reports a checkpoint
 * while its trigger touches safe ground. BoxCastForCheckPoint reports one directly, and shares the
 * record of gaps and last ground with LateUpdate.
 */
#include "gameplay/checkpoints/ground_checkpoints.h"

#include "core/events/game_events.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

constexpr float kCastFromAbove = 20;
// Starting 20 above, the cast reaches 3 below the object.
constexpr float kCastLength = 23;
constexpr float kRestartHeight = 1.5f;
constexpr float kRestartAhead = 0.5f;

bool IsSafe(const Object& ground) {
  return !ground.HasTag(tags::kKnifeTarget) && !ground.HasTag(tags::kGroundDeath) &&
         !ground.HasTag(tags::kObstacle);
}

}  // namespace

void CheckPointRaycaster::BoxCastForCheckPoint() {
  const auto hit =
      Shared<Physics>().BoxCast({object().position() + kUp * kCastFromAbove},
                                {1, 1, boxZHalfExtent}, -kUp, kCastLength, {.layers = grounLayer});
  if (!hit) {
    missed = true;
  } else if (const Object& ground = hit->collider->object(); FollowsGap(ground) && IsSafe(ground)) {
    Record(ground);
    Events().OnCheckPointReached.RaiseVector3(hit->point + Vec3(0, kRestartHeight, kRestartAhead));
  }
}

void CheckPointRaycaster::LateUpdate() {
  const auto hit = Shared<Physics>().Raycast(object().position() + kUp * kCastFromAbove, -kUp,
                                             kCastLength, {.layers = grounLayer});
  if (!hit) {
    missed = true;
    return;
  }
  checkPointClearance->SetPosition(hit->point);
  const Object& ground = hit->collider->object();
  // Looser than IsSafe: deadly ground and obstacles are recorded here too, and the handler turns
  // them down itself.
  if (FollowsGap(ground) && !ground.HasTag(tags::kKnifeTarget)) Record(ground);
}

bool CheckPointRaycaster::FollowsGap(const Object& ground) const {
  // Ground A, a gap, then B counts as new; A again after the gap does not, nor does B without one.
  return missed && ground.id() != lastCheckInstance;
}

void CheckPointRaycaster::Record(const Object& ground) {
  lastCheckInstance = ground.id();
  missed = false;
}

void CheckPointClearanceHandler::OnTriggerStay(Collider& other) {
  if (Time::Now() <= interval) return;
  // Holds the time at which the pause ends. It is set before the safety test, so unsafe contact
  // starts a pause as well.
  interval = Time::Now() + kQuietSeconds;
  if (!IsSafe(other.object())) return;
  lastCheckPoint = object().position() + kUp * kRestartHeight;
  Events().OnCheckPointReached.RaiseVector3(lastCheckPoint);
}

}  // namespace dorvent::gameplay
