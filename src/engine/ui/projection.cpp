/*
 * Builds the matrix that takes an object's space to clip space, and uses such matrices to turn
 * points of an object's z = 0 plane into screen points and back. Objects in a canvas are composed
 * parent by parent up to the root canvas, while others go through their world matrix and the main
 * camera.
 */
#include "engine/ui/projection.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace dorvent::engine::ui {
namespace {

Mat4 FromRoot(const Canvas& root, const Object& object) {
  if (&object == &root.object()) return root.RootToClipSpace(WorldToClipSpace());
  return FromRoot(root, *object.parent()) *
         Compose(object.localPosition(), object.localRotation(), object.localScale());
}

}  // namespace

Mat4 ToClipSpace(const Object& object) {
  SettleLayouts();
  const Handle<Canvas> canvas = object.GetComponentInParent<Canvas>();
  return canvas ? FromRoot(canvas->root(), object) : WorldToClipSpace() * object.worldMatrix();
}

Mat4 WorldToClipSpace() {
  return MainViewpoint().ViewProjection(Screen::Aspect());
}

std::optional<Vec2> ToScreen(const Mat4& toClip, Vec2 localPoint) {
  const Vec4 clip = toClip * Vec4(localPoint, 0, 1);
  if (!(clip.w > 0)) return std::nullopt;
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(Screen::Size());
}

std::optional<Vec2> FromScreen(const Mat4& toClip, Vec2 screenPoint) {
  const auto column = [&](int i) { return glm::dvec3(toClip[i].x, toClip[i].y, toClip[i].w); };
  // Points of the plane have z = 0 and a screen point has no known depth, so the z column and the
  // z row both drop out.
  const glm::dmat3 planeToClip(column(0), column(1), column(3));
  if (glm::determinant(planeToClip) == 0) return std::nullopt;
  const Vec2 clip = screenPoint / Vec2(Screen::Size()) * 2.0f - 1.0f;
  const glm::dvec3 local = glm::inverse(planeToClip) * glm::dvec3(clip, 1);
  // local.z comes out as 1 / clip.w, so a point behind the camera gives a negative one.
  if (!(local.z > 0)) return std::nullopt;
  return Vec2(local / local.z);
}

Vec2 ScreenPointOf(const Object& object) {
  return ToScreen(ToClipSpace(object), {}).value_or(Vec2());
}

}  // namespace dorvent::engine::ui
