#pragma once

// Private to the two files of this folder that call Bullet.

#include <LinearMath/btTransform.h>

#include "engine/physics/pose.h"

namespace dorvent::engine {

inline btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace dorvent::engine
