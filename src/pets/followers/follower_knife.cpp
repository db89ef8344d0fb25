/*
 * Makes a caught knife trail the player by moving it each late frame towards an offset from the
 * followed object.
 */
#include "pets/followers/follower_knife.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"

namespace dorvent::pets {
namespace {

constexpr float kMovingSpeed = 0.1f;
constexpr float kRestingSmoothing = 0.1f;
constexpr float kTurnRate = 5;

}  // namespace

void FollowerKnife::Setup(int index) {
  const Handle<Object> player = FindObject("PlayerHOlder", Inactive::Include);
  objectToFollow = player;
  _index = index;
  // Scales the lag in place, 0.3 s to 0.6 s for the second knife, so a further call would multiply
  // it again.
  smoothFollow *= static_cast<float>(index);
  smoothFollowInitial = smoothFollow;
  _playerRb = player ? player->GetComponent<RigidBody>() : Handle<RigidBody>();
}

void FollowerKnife::LateUpdate() {
  if (stop || !objectToFollow) return;
  const float speed = _playerRb ? glm::length(_playerRb->velocity()) : 0.0f;
  // Without a rigid body the speed counts as 0, and the short resting lag applies.
  smoothFollow = speed > kMovingSpeed ? smoothFollowInitial : kRestingSmoothing;
  const float seconds = Time::Delta();
  const Vec3 goal = objectToFollow->position() + followAxes;
  object().SetPosition(SmoothDamp(object().position(), goal, velocity, smoothFollow, seconds));
  object().SetRotation(Nlerp(object().rotation(), objectToFollow->rotation(), seconds * kTurnRate));
}

}  // namespace dorvent::pets
