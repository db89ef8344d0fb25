#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::engine::ui {
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// The classic menu's bar: a segment for each level of a world, filled up to the present one, with
/// the next world at its end.
class WorldProgressionUIHandler final : public Component {
 public:
  /// A world of more levels than this, or of none, gets no bar.
  static constexpr int kMostSegments = 40;

  Handle<ui::Image> fillImage;
  Handle<ui::Rect> masterHolder;

  // Three layers of segments, from back to front.
  Handle<ui::Rect> emptyBackgroundRect;
  Handle<ui::Rect> fillImageRect;
  Handle<ui::Rect> borderHolderRect;
  /// Its first child is an image for the next world's icon.
  Template worldProgression_EmptyBackground;
  Template worldProgression_fillImage;
  Template worldProgression_borderHolder;

  float spacer = 100;  ///< The width of a segment.

 private:
  void OnStart() override;
  void AddSegments(float x, bool showsNextWorld);
  bool IsNextWorldAhead() const;

  core::IntValue& playerLevel = Values().playerLevel;
  core::IntValue& worldChangeFrequency = Values().WorldChangeValue;
};

}  // namespace dorvent::screens
