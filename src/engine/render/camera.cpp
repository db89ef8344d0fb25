/*
 * Converts points between world, viewport and screen, using the camera's drawn position, rotation
 * and field of view. Both directions scale by HalfViewAt at the point's depth, so each undoes the
 * other except at depth zero.
 */
#include "engine/render/camera.h"

#include "engine/scene/screen.h"

namespace dorvent::engine {

Handle<Camera> Camera::Main() {
  for (const Handle<Camera>& camera : FindAll<Camera>()) {
    if (camera->enabled()) return camera;
  }
  return nullptr;
}

Viewpoint Camera::viewpoint() const {
  return {.position = object().drawnPosition(),
          .rotation = object().rotation(),
          .fieldOfView = fieldOfView,
          .nearClip = nearClip,
          .farClip = farClip};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Viewpoint view = viewpoint();
  const Vec3 local = glm::inverse(view.rotation) * (point - view.position);
  // A point level with the eye has no place in the picture, and dividing by the half view there
  // would fail, so it gets the middle.
  if (local.z == 0) return {0.5f, 0.5f, 0};
  return {Vec2(local) / HalfViewAt(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Viewpoint view = viewpoint();
  // An x of 0.75 becomes 0.5, halfway from the middle to the right edge.
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
  return view.position + view.rotation * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Vec3 Camera::AlongRay(Vec2 screenPoint, float distance) const {
  const Vec3 eye = object().drawnPosition();
  // The far plane only gives the direction; the distance is measured from the eye, not as depth.
  return eye + Normalized(ScreenToWorld({screenPoint, farClip}) - eye) * distance;
}

Vec2 Camera::HalfViewAt(float depth) const {
  return Vec2(Screen::Aspect(), 1) * Viewpoint{.fieldOfView = fieldOfView}.HalfHeightAt(depth);
}

Viewpoint MainViewpoint() {
  const Handle<Camera> camera = Camera::Main();
  return camera ? camera->viewpoint() : Viewpoint();
}

}  // namespace dorvent::engine
