/*
 * Builds tweens for UI components from a getter, a setter, an end value and a duration. Public
 * fields go through TweenField, which writes to them directly, and values behind accessors are set
 * through the component's own methods. Each tween is tied to the component that it changes.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/modifiers.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace dorvent::engine::ui {
namespace {

/// `field` belongs to `target`, with which the tween dies.
template <class T>
Tween TweenField(const Component& target, T& field, T to, float duration) {
  // The lambdas hold a reference to the field, not a copy, so the field must live as long as the
  // target.
  return TweenValue<T>(
      target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

Tween TweenAnchoredAxis(Rect& rect, int axis, float to, float duration) {
  // Each step reads the whole position afresh and replaces one axis, so an X and a Y tween can run
  // on the same rect together.
  const auto set = [&rect, axis](float value) {
    Vec2 position = rect.anchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return TweenValue<float>(
      rect, [&rect, axis] { return rect.anchoredPosition()[axis]; }, set, to, duration);
}

}  // namespace

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
  return TweenField(graphic, graphic.color.a, alpha, duration);
}

Tween TweenFade(Group& group, float alpha, float duration) {
  return TweenField(group, group.alpha, alpha, duration);
}

Tween TweenColor(Graphic& graphic, Color color, float duration) {
  // This writes the alpha too, so it competes with a TweenFade that runs on the same graphic.
  return TweenField(graphic, graphic.color, color, duration);
}

Tween TweenFill(Image& image, float amount, float duration) {
  return TweenField(image, image.fillAmount, amount, duration);
}

Tween TweenSlider(Slider& slider, float value, float duration) {
  return TweenValue<float>(
      slider, [&slider] { return slider.value(); },
      [&slider](float step) { slider.SetValue(step); }, value, duration);
}

Tween TweenAnchored(Rect& rect, Vec2 position, float duration) {
  return TweenValue<Vec2>(
      rect, [&rect] { return rect.anchoredPosition(); },
      [&rect](Vec2 step) { rect.SetAnchoredPosition(step); }, position, duration);
}

Tween TweenAnchoredX(Rect& rect, float x, float duration) {
  return TweenAnchoredAxis(rect, 0, x, duration);
}

Tween TweenAnchoredY(Rect& rect, float y, float duration) {
  return TweenAnchoredAxis(rect, 1, y, duration);
}

Tween TweenSize(Rect& rect, Vec2 size, float duration) {
  return TweenValue<Vec2>(
      rect, [&rect] { return rect.size(); }, [&rect](Vec2 step) { rect.SetSize(step); }, size,
      duration);
}

Tween TweenFontSize(Text& label, float size, float duration) {
  return TweenField(label, label.format.size, size, duration);
}

Tween TweenText(Text& label, std::string text, float duration) {
  // SetText replaces the label's Words with fixed text at each step. A label that had a source
  // loses it, and RefreshWords no longer changes what it says.
  return TweenTyping(label, std::move(text), duration,
                     [&label](const std::string& typed) { label.SetText(typed); });
}

}  // namespace dorvent::engine::ui
