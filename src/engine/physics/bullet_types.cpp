/*
 * Converts vectors and poses between the engine's types and Bullet's, the pose overloads going
 * through the vector ones for their position.
 */
#include "engine/physics/bullet_types.h"

#include <LinearMath/btTransform.h>

namespace dorvent::engine {

btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  // Bullet's quaternion takes w last and Quat takes it first.
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

Pose FromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace dorvent::engine
