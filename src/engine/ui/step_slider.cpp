/*
 * Shows a whole number as a row of images, coloured up to that number and in the empty colour
 * after it. SetValue paints them at once, while FillWithAnimation runs a routine that colours them
 * one by one with a jump. The empty colour is taken from the first image, so it has to be read
 * before that image is painted.
 */
#include "engine/ui/step_slider.h"

#include <algorithm>

#include "engine/animation/object_tweens.h"
#include "engine/ui/image.h"

namespace dorvent::engine::ui {
namespace {

/// Below this, two colours are the same, and a colour is none at all.
constexpr float kSameColor = 1e-10f;

float SquaredLength(Color color) {
  return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
}

}  // namespace

void StepSlider::OnCreate() {
  if (!imagePartsList.empty() && imagePartsList.front())
    _emptyColor = imagePartsList.front()->color;
}

void StepSlider::KeepEmptyColor() {
  // An empty colour with all channels near 0 counts as not yet taken, as when a value is set
  // before OnCreate has run.
  if (SquaredLength(_emptyColor) >= kSameColor || imagePartsList.empty()) return;
  if (imagePartsList.front()) _emptyColor = imagePartsList.front()->color;
}

void StepSlider::SetValue(int value) {
  KeepEmptyColor();
  // Kept as given; only the number of painted images is clamped.
  _value = value;
  const int filled = std::clamp<int>(value, 0, std::ssize(imagePartsList));
  for (int k = 0; k < filled; ++k) {
    if (imagePartsList[k]) imagePartsList[k]->color = fillColor;
  }
  EmptyFrom(filled);
}

void StepSlider::EmptyFrom(int index) {
  for (int k = std::max(index, 0); k < std::ssize(imagePartsList); ++k) {
    if (imagePartsList[k]) imagePartsList[k]->color = _emptyColor;
  }
}

void StepSlider::FillWithAnimation(int indexValue, bool highlightAfterFill) {
  KeepEmptyColor();
  _value = indexValue;
  // Ends a fill still under way, so that two routines do not paint the same images.
  StopAllRoutines();
  jump_.Kill();
  StartRoutine(FillOneByOne(indexValue, highlightAfterFill));
}

Routine StepSlider::FillOneByOne(int count, bool highlightAfterFill) {
  const int filled = std::clamp<int>(count, 0, std::ssize(imagePartsList));
  for (int k = 0; k < filled; ++k) {
    const Handle<Image> segment = imagePartsList[k];
    // Images already filled are passed over without a jump: going from 2 to 4 animates only the
    // third and fourth.
    if (!segment || SquaredLength(segment->color - fillColor) < kSameColor) continue;
    segment->color = fillColor;
    Object& part = segment->object();
    const float half = barJumpTime / 2;
    jump_ = TweenScale(part, Axis::Y, barJumpAmount, half).SetEase(barJumpCurve).SetOwner(*this);
    co_await jump_;
    jump_ = TweenScale(part, Axis::Y, 1, half).SetEase(barJumpCurve).SetOwner(*this);
    co_await jump_;
  }
  EmptyFrom(filled);
  // Highlight counts from 1, so after 3 filled images it gets 4 and colours the one at index 3.
  // With all filled, it finds no image and does nothing.
  if (highlightAfterFill) Highlight(count + 1);
}

void StepSlider::Highlight(int value) {
  const int index = value - 1;
  if (index < 0 || index >= std::ssize(imagePartsList) || !imagePartsList[index]) return;
  imagePartsList[index]->color = highlightColor;
}

}  // namespace dorvent::engine::ui
