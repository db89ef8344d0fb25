/*
 * Declares the conversions between engine and Bullet vectors and poses, Bullet's types being only
 * forward declared.
 */
#pragma once

#include "engine/physics/pose.h"

class btTransform;
class btVector3;

namespace dorvent::engine {

btVector3 ToBullet(Vec3 vector);
btTransform ToBullet(const Pose& pose);
Vec3 FromBullet(const btVector3& vector);
Pose FromBullet(const btTransform& transform);

}  // namespace dorvent::engine
