#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine::ui {

class Graphic;
class Group;
class Image;
class Rect;
class Slider;
class Text;

// The target of each is the component. For scale, rotation and world position, tween the object.

Tween TweenFade(Graphic& graphic, float alpha, float duration);
Tween TweenFade(Group& group, float alpha, float duration);
Tween TweenColor(Graphic& graphic, Color color, float duration);
Tween TweenFill(Image& image, float amount, float duration);
Tween TweenSlider(Slider& slider, float value, float duration);
Tween TweenAnchored(Rect& rect, Vec2 position, float duration);
Tween TweenAnchoredX(Rect& rect, float x, float duration);
Tween TweenAnchoredY(Rect& rect, float y, float duration);
Tween TweenSize(Rect& rect, Vec2 size, float duration);
Tween TweenFontSize(Text& label, float size, float duration);
/// Types the text out.
Tween TweenText(Text& label, std::string text, float duration);

}  // namespace dorvent::engine::ui
