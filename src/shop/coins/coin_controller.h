#pragma once

#include <vector>

#include "core/managers/singleton_mb.h"
#include "engine/animation/curve.h"

namespace dorvent::engine::ui {
class Canvas;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::shop {

/// Pays a reward with coins that spread around a point of the world and fly to the counter.
class CoinController final : public core::SingletonMB<CoinController> {
 public:
  /// Adds the amount to the balance itself. While an animation runs, the call is ignored: it pays
  /// nothing and does not call back.
  void AnimateFromWorldPosition(int incrementAmount, Vec3 sourcePosition, Action callback);
  /// A call now would be ignored.
  bool IsAnimating() const { return animating; }

  Handle<Object> UITarget;
  std::vector<Handle<ui::Rect>> Coins;
  float SpreadRange = 0.4f;  ///< As a share of half the canvas.
  // Seconds that the slowest coin takes to pop in, and to fly.
  float ScaleDuration = 0.4f;
  float MoveDuration = 0.8f;
  Curve ScaleCurve = Curve::Between(0, 1, Ease::OutBack);
  Curve MoveCurve = Curve::Between(0, 1, Ease::InQuad);

 private:
  void OnCreate() override;
  void Launch(ui::Rect& coin);

  Handle<ui::Canvas> canvas;  ///< Disabled while idle.
  Handle<ui::Rect> self;
  bool animating = false;
};

}  // namespace dorvent::shop
