#pragma once

#include <optional>

#include "engine/math/math.h"

namespace dorvent::engine {
class Object;
}

namespace dorvent::engine::ui {

// Whatever kind of canvas an object is in, one matrix takes its space to clip space. Drawing, hit
// testing and conversions all go through it, so they cannot disagree.

/// From the space of an object, in a canvas or in the 3D world.
Mat4 ToClipSpace(const Object& object);
/// As the main camera sees the world.
Mat4 WorldToClipSpace();

/// None for a point behind the camera.
std::optional<Vec2> ToScreen(const Mat4& toClip, Vec2 localPoint);
/// None if the plane is seen edge on or has a scale of 0.
std::optional<Vec2> FromScreen(const Mat4& toClip, Vec2 screenPoint);

/// Where any object is on the screen, whether it is in a canvas or in the 3D world.
Vec2 ScreenPointOf(const Object& object);

}  // namespace dorvent::engine::ui
