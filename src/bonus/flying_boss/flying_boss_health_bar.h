#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Canvas;
class Rect;
class Slider;
}  // namespace dorvent::engine::ui

namespace dorvent::bonus {

/// The boss's health over its head: a bar that drops at a hit, with the lost part draining after.
class FlyingBossHealthBar final : public Component {
 public:
  void ActivateHealthbar(Handle<Object> enemy, int health);
  void TakeDamage();
  /// The bar goes a little later.
  void DeactivateHealthbar();
  /// Of the drain behind the bar.
  void UpdateHealthbar(float value);

  int currentHealth() const { return _currentHealth; }

  Handle<ui::Canvas> canvas;
  /// Kept over the enemy, this far above it.
  Handle<ui::Rect> follower;
  Vec3 offset{0, 2.3f, 0};
  Handle<ui::Slider> healthSlider;
  Handle<ui::Slider> damageSlider;
  float damageSliderDuration = 0.5f;
  float damageSliderDelay = 0.5f;
  float canvasDisabledDelay = 1;

 private:
  void OnCreate() override;
  void LateUpdate() override;

  Handle<Object> enemy_;
  int _currentHealth = 0;
  int _maxHealth = 0;
  Tween drain_;
};

}  // namespace dorvent::bonus
