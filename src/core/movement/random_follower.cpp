/*
 * Eases the object toward another one each frame for as long as that one is there. SetupFollower
 * may be given an offset, which is redrawn every 1 to 3 seconds and kept in between.
 */
#include "core/movement/random_follower.h"

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"

namespace dorvent::core {

void RandomFollower::SetupFollower(Object& followMe, bool offset) {
  followObject = followMe;
  if (myRigid) myRigid->SetKinematic(false);
  taken = true;
  StartRoutine(Follow(offset));
}

Routine RandomFollower::Follow(bool withOffset) {
  constexpr float kShortestStay = 1;
  constexpr float kLongestStay = 3;
  Vec3 offset;
  // Being due already, the first offset is drawn on the first pass.
  float nextChange = Time::Now();
  while (followObject) {
    if (withOffset && Time::Now() >= nextChange) {
      nextChange = Time::Now() + Rng().Range(kShortestStay, kLongestStay);
      offset = Rng().InsideUnitSphere() * offsetMagnitude;
    }
    const Vec3 goal = followObject->position() + offset;
    object().SetPosition(Lerp(object().position(), goal, Time::Delta() * followSpeed));
    co_await NextFrame();
  }
}

}  // namespace dorvent::core
