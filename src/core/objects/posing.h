#pragma once

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/object.h"

namespace dorvent::core {

inline namespace Transforms {

// Replace one coordinate of the world or local position.
void SetX(Object& object, float x);
void SetY(Object& object, float y);
void SetZ(Object& object, float z);
void SetLocalX(Object& object, float x);
void SetLocalY(Object& object, float y);
void SetLocalZ(Object& object, float z);

}  // namespace Transforms

inline namespace Utility {

/// The point of the ground that lies under `position` as seen from a height of 50, or else
/// `position` itself.
Vec3 GetTerrainPosition(Vec3 position, LayerMask mask);

/// The shortest rotation from `axis` to direction x axis.
Quat RotateMyAxisWithThisDirection(Vec3 direction, Vec3 axis);
/// Turns the object's up toward `direction`, as far as it can while staying square to a world axis:
/// up for an `axis` of +-X or +-Z, right for +-Y.
void MatchAxisTODirection(Object& object, Vec3 axis, Vec3 direction);
/// Sets the rotation that takes `axis` to crossAxis x (way to the target x the object's forward).
void DirectROtation(Object& object, Vec3 target, Vec3 crossAxis, Vec3 axis);

}  // namespace Utility

}  // namespace dorvent::core
