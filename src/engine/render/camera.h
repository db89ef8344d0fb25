#pragma once

#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"

namespace dorvent::engine {

/// Looks along its object's +Z. The scene is drawn through the main camera; none of this needs a
/// GPU.
class Camera final : public Component {
 public:
  /// The oldest enabled camera on an active object, or null.
  static Handle<Camera> Main();

  float fieldOfView = 55;  ///< Degrees, from the bottom of the screen to its top.
  float nearClip = 0.5f;
  float farClip = 400;

  Viewpoint viewpoint() const;

  // In viewport points x and y run from 0 to 1 over the screen, from its bottom left; screen points
  // count pixels. In both, z is the depth ahead of the camera, negative for what is behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// The point at that distance from the camera which is seen at a screen point.
  Vec3 AlongRay(Vec2 screenPoint, float distance) const;

 private:
  Vec2 HalfViewAt(float depth) const;
};

/// That of the main camera; with none, the view from the origin.
Viewpoint MainViewpoint();

}  // namespace dorvent::engine
