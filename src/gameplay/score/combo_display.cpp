/*
 * Draws the combo from a single number, whose whole part picks a slider and whose fraction fills
 * it. A rise of the whole part completes the previous slider and a fall resets them all. The
 * fade-in with its breathing and the shaking of a break take turns in routine_, so starting one
 * ends the other, while the swell runs beside them. The effects compare against
 * previousMultiplier, so UpdateCombo changes it last.
 */
#include "gameplay/score/combo_display.h"

#include "core/features/feature_manager.h"
#include "core/math/ranges.h"
#include "core/sound/sounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace dorvent::gameplay {
namespace {

constexpr int kFirstShownMultiplier = 2;

float RandomWithin(float limit) {
  return core::RandomBetween(Vec2(-limit, limit));
}

}  // namespace

// Expects at least 1. For example, 2.4 puts the second slider at 0.4.
void ComboDisplay::UpdateCombo(float value) {
  const int multiplier = FloorToInt(value);
  if (multiplier < previousMultiplier) {
    ResetSliders();
  } else {
    if (multiplier != previousMultiplier) ShowIncrease(multiplier);
    // A multiplier beyond the last slider has no progress to show.
    if (multiplier <= std::ssize(sliders)) {
      sliders[multiplier - 1]->SetValue(value - static_cast<float>(multiplier));
    }
  }
  previousMultiplier = multiplier;
}

void ComboDisplay::OnCreate() {
  initialPosition = shakeObject->anchoredPosition();
  canvas = object().GetComponent<ui::Canvas>();
  // No break is played here, as previousMultiplier still has its initial 1.
  ResetSliders();
}

void ComboDisplay::OnStart() {
  if (!FeatureManager::Config().Combo.IsEnabled()) object().Destroy();
}

void ComboDisplay::ShowIncrease(int multiplier) {
  // On the step from 1 to 2, the first slider is filled and takes colors[1], the colour of
  // multiplier 2. This counts on the multiplier rising by one at a time.
  ui::Slider& completed = *sliders.at(previousMultiplier - 1);
  completed.SetValue(1);
  completed.fill->color = colors.at(previousMultiplier);
  if (multiplier == kFirstShownMultiplier) {
    canvas->SetEnabled(true);
    // A break leaves the display wherever its last shake put it.
    shakeObject->SetAnchoredPosition(initialPosition).object().SetLocalRotation(initialRotation);
    // The last break may have been cut short half-way to its colour.
    for (const Handle<ui::Graphic>& image : failImages) {
      image->color = kWhite;
    }
    // Also stops a break that is still playing, which would otherwise switch the canvas off under
    // the new combo.
    ReplaceRoutine(FadeInAndBreathe());
  }
  SetTextColors(previousMultiplier);
  StartRoutine(Swell());
  core::RequestSound("combo");
}

void ComboDisplay::ResetSliders() {
  sliders.at(0)->fill->color = colors.at(0);
  SetTextColors(0);
  for (const Handle<ui::Slider>& slider : sliders) {
    slider->SetValue(0);
  }
  FailEffect();
}

void ComboDisplay::SetTextColors(int index) {
  for (const Handle<ui::Text>& text : textMeshes) {
    text->color = colors.at(index);
  }
}

void ComboDisplay::FailEffect() {
  // A combo that breaks at multiplier 1 was never on show, so there is nothing to shake.
  if (previousMultiplier >= kFirstShownMultiplier) ReplaceRoutine(Fail());
}

void ComboDisplay::ReplaceRoutine(Routine routine) {
  routine_.Stop();
  routine_ = StartRoutine(std::move(routine));
}

// Each shake is measured from the resting place, so they do not add up to a drift.
void ComboDisplay::Shake() {
  const Vec2 offset{RandomWithin(failXLimit), RandomWithin(failYLimit)};
  const Vec3 angles = EulerAngles(initialRotation) + kForward * RandomWithin(failRotationLimit);
  shakeObject->SetAnchoredPosition(initialPosition + offset);
  shakeObject->object().SetLocalRotation(Euler(angles));
}

Routine ComboDisplay::Fail() {
  float lastShake = 0;
  for (float elapsed = 0; elapsed < failDuration; elapsed += Time::Delta()) {
    for (const Handle<ui::Graphic>& image : failImages) {
      image->color = Lerp(kWhite, failColor, colorChange.Evaluate(elapsed / failDuration));
    }
    // At 60 frames a second and a delay of 0.04, this shakes in every third frame, as 0.05 is the
    // first gap above the delay.
    if (elapsed - lastShake > shakeDelay) {
      lastShake = elapsed;
      Shake();
    }
    co_await NextFrame();
  }
  canvas->SetEnabled(false);
}

Routine ComboDisplay::FadeInAndBreathe() {
  const Handle<Object> body = object().child(0).child(0);
  for (float elapsed = 0; elapsed < fadeInDuration; elapsed += Time::Delta()) {
    const float share = elapsed / fadeInDuration;
    // Squared for a slow start: half-way through, the scale is 0.25.
    body->SetLocalScale(share * share);
    co_await NextFrame();
  }
  // Runs until ReplaceRoutine stops it. The curve is looked up anew in each frame, so the
  // breathing follows the multiplier without a restart.
  for (float elapsed = 0;; elapsed = Repeat(elapsed + Time::Delta(), breatheEffectDuration)) {
    const Curve& breath = breatheEffectCurve.at(previousMultiplier - 1);
    body->SetLocalScale(breath.Evaluate(elapsed / breatheEffectDuration));
    co_await NextFrame();
  }
}

Routine ComboDisplay::Swell() {
  const Handle<Object> swelling = failImages.at(1)->object();
  for (float share = 0; share < 1; share += Time::Delta() / multiplierIncreaseEffectDuration) {
    swelling->SetLocalScale(multiplierIncreaseScaleCurve.Evaluate(share));
    co_await NextFrame();
  }
  // The loop ends once the share reaches 1, without having drawn that point of the curve.
  swelling->SetLocalScale(multiplierIncreaseScaleCurve.Evaluate(1));
}

}  // namespace dorvent::gameplay
