#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace dorvent::engine::ui {
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// The picture that the win screen's multipliers share: equal zones in a row, over a pointer.
/// Positions are from the middle of `root`.
struct MultiplierBar {
  static constexpr float kWidth = 790;
  static constexpr float kPointerY = -66;

  MultiplierBar(Object& parent, std::span<const float> multipliers);

  /// An empty rectangle at that place.
  ui::Rect& Mark(std::string name, Vec2 position) const;
  float RightEdgeOf(int zone) const;

  Object& root;
  ui::Rect& bar;
  ui::Rect& pointer;
  std::vector<Handle<Object>> zones;
  std::vector<Handle<ui::Text>> labels;
};

/// Warmer for a better multiplier.
Color MultiplierColor(float multiplier, float least, float most);

}  // namespace dorvent::screens
