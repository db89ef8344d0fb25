/*
 * Turns a camera's pose and lens into matrices, and finds a pose that frames given bounds.
 * HalfHeightAt links the two uses: it relates depth to visible height, which Framing inverts to
 * get its distance. An orthographic height above 0 takes precedence over the field of view
 * throughout.
 */
#include "engine/render/viewpoint.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace dorvent::engine {
namespace {

/// A long lens, which shows a single thing without distorting it.
constexpr float kPortraitFieldOfView = 20;

}  // namespace

Viewpoint Viewpoint::Framing(const Bounds& bounds, Quat rotation, float aspect) {
  Viewpoint view{.rotation = rotation, .fieldOfView = kPortraitFieldOfView};
  if (bounds.empty()) return view;
  const Vec3 half = bounds.Transformed(glm::mat4_cast(glm::inverse(rotation))).size() * 0.5f;
  // The tighter of height and width decides: a half width of 3 at aspect 2 needs a half height of
  // 1.5. The 0.001 keeps the distance above zero for flat or pointlike bounds.
  const float toFront = std::max({half.y, half.x / aspect, 0.001f}) / view.HalfHeightAt(1);
  // Backing off by half the depth as well makes the front of the box fit, not merely its middle.
  view.position = bounds.center() - rotation * kForward * (toFront + half.z);
  view.nearClip = toFront * 0.1f;
  view.farClip = (toFront + half.z) * 4;
  return view;
}

Mat4 Viewpoint::Projection(float aspect) const {
  if (orthographicHeight > 0) {
    const Vec2 half = Vec2(aspect, 1) * orthographicHeight * 0.5f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Mat4 Viewpoint::ViewProjection(float aspect) const {
  return Projection(aspect) * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

float Viewpoint::HalfHeightAt(float depth) const {
  if (orthographicHeight > 0) return orthographicHeight * 0.5f;
  return depth * std::tan(glm::radians(fieldOfView) * 0.5f);
}

}  // namespace dorvent::engine
