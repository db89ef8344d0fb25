/*
 * Positions and scales objects, and maps world points to a canvas.
 */
#include "core/displays/placement.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace dorvent::core {

void FollowRect::LateUpdate() {
  if (TargetRect) object().SetPosition(TargetRect->object().position() + _offset);
}

void AspectRatioScaler::OnStart() {
  // Equal ratios leave no range to interpolate over, so the scale stays as it was.
  if (minRatio == maxRatio) return;
  // With the defaults, an aspect of 0.625 lies halfway and gives a scale of 0.875.
  const float wideness = InverseLerp(minRatio, maxRatio, Screen::Aspect());
  object().SetLocalScale(Lerp(minScale, maxScale, wideness));
}

Vec2 Canvas::WorldToCanvas(const ui::Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
  // Through the screen, because a canvas covers only the safe area.
  const Camera& viewer = camera ? *camera : *Camera::Main();
  return canvas.rect().FromScreenPoint(Vec2(viewer.WorldToScreen(worldPosition)));
}

}  // namespace dorvent::core
