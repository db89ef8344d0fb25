/*
 * Shows the boss's health as two sliders, one dropping at once in TakeDamage and one draining
 * after it, while LateUpdate keeps them over the enemy given to ActivateHealthbar.
 */
#include "bonus/flying_boss/flying_boss_health_bar.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace dorvent::bonus {

void FlyingBossHealthBar::OnCreate() {
  canvas->SetEnabled(false);
}

void FlyingBossHealthBar::ActivateHealthbar(Handle<Object> enemy, int health) {
  enemy_ = std::move(enemy);
  canvas->SetEnabled(true);
  _currentHealth = health;
  _maxHealth = health;
  healthSlider->SetValue(1);
  damageSlider->SetValue(1);
  LateUpdate();
}

void FlyingBossHealthBar::TakeDamage() {
  // Before ActivateHealthbar the maximum is 0, and the shares below would divide by it.
  if (_maxHealth <= 0) return;
  const float before = static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth);
  _currentHealth = std::max(_currentHealth - 1, 0);
  const float after = static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth);
  healthSlider->SetValue(after);
  drain_.Kill();
  // From 3 of 3, the front slider jumps to 0.67 while this one waits, then drains from 1 to 0.67.
  // A new hit replaces a drain still running.
  drain_ = TweenBetween<float>(this, before, after, damageSliderDuration,
                               [this](float value) { UpdateHealthbar(value); })
               .SetEase(Ease::InOutQuad)
               .SetDelay(damageSliderDelay);
}

void FlyingBossHealthBar::DeactivateHealthbar() {
  DelayedCall(this, canvasDisabledDelay, [this] { canvas->SetEnabled(false); });
}

void FlyingBossHealthBar::UpdateHealthbar(float value) {
  damageSlider->SetValue(value);
}

void FlyingBossHealthBar::LateUpdate() {
  if (!enemy_ || !follower || !canvas->enabled()) return;
  follower->MoveOverWorldPoint(enemy_->position() + offset);
}

}  // namespace dorvent::bonus
