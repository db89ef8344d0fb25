#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class Camera;
}

namespace dorvent::engine::ui {
class Canvas;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::core {

/// Keeps its object at another rectangle's world position.
class FollowRect final : public Component {
 public:
  Handle<ui::Rect> TargetRect;
  Vec3 _offset;

 private:
  void LateUpdate() override;
};

/// When it starts, scales its object to suit the screen's width over its height.
class AspectRatioScaler final : public Component {
 public:
  float minRatio = 0.5f;
  float maxRatio = 0.75f;
  Vec3 minScale{1};      ///< At minRatio and below.
  Vec3 maxScale{0.75f};  ///< At maxRatio and above.

 private:
  void OnStart() override;
};

inline namespace Canvas {

/// Where a point of the world is seen on a canvas, from its centre. No camera means the main one.
Vec2 WorldToCanvas(const ui::Canvas& canvas, Vec3 worldPosition, const Camera* camera = nullptr);

}  // namespace Canvas

}  // namespace dorvent::core
