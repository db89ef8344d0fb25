#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {
class Canvas;
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::pets {

/// The strip that slides in from the left at each catch, with one slot for every follower knife of
/// the level, and marks one more of them.
class InGameUI final : public Component {
 public:
  /// Adds slots to the template until there are `maxKnifeCount`, at least one, and puts the strip
  /// out of sight.
  void Setup(int maxKnifeCount);
  /// Once for each knife caught. A catch while the strip shows starts it over.
  void HandleCollect();

  int CollectedAmount() const { return _collectedAmount; }
  int SlotCount() const { return static_cast<int>(_knifeHolders.size()); }
  /// Slots whose mark shows.
  int MarkedCount() const;

  Handle<ui::Canvas> _canvas;
  ui::Sprite _collectedImage;
  /// The template slot; its child 0 is the mark.
  Handle<ui::Image> _knifeHolder;
  Handle<ui::Rect> _background;

 private:
  Routine CollectRoutine();

  std::vector<Handle<ui::Image>> _knifeHolders;
  int _collectedAmount = 0;
  TaskHandle routine_;
  Tween slide_;
};

}  // namespace dorvent::pets
