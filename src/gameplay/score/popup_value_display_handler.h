#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {

/// One "+N" of the pool. Between uses it stays active, with no text.
class PopupValueDisplayHandler final : public Component {
 public:
  Handle<ui::Text> popupValueText;
  Handle<ui::Rect> myRect;
  /// Lifts the text from the popup's place.
  Handle<Animator> popupAnimator;
  Curve scaleCurve;  ///< Over 0 to 1.
  float popupDuration = 0.7f;
  float popupScale = 1.2f;

  /// Where it is.
  void SetPopup(int value);
  /// Over a point of the world, which it follows as the camera moves, moved by `offset` on the
  /// screen. It is one of a series whose offsets reach from `span.x` to `span.y` across: near a
  /// side of the screen the whole series moves in by as much as it takes for all of it to be seen.
  void SetPopup(int value, Vec3 worldPosition, Vec2 offset = {}, Vec2 span = {});
  /// Plays the scale curve in place.
  Routine PopupScale();

 private:
  struct Placing {
    Vec3 followed;
    Vec2 offset;
    Vec2 span;
  };

  Routine Play(std::optional<Placing> placing, float scale);
};

}  // namespace dorvent::gameplay
