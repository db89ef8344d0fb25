#pragma once

#include <optional>

#include "engine/ui/pointer.h"

namespace dorvent::engine::ui {

/// Lets a finger drag and fling a child that is larger than this rectangle. It springs back from
/// beyond either end. Add a Mask to hide what is outside.
class ScrollView final : public PointerHandler {
 public:
  Handle<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  /// With the new position, after every movement.
  Callbacks<Vec2> onScrolled;

  /// From (0, 0) with the content's bottom left corner in view to (1, 1) with its top right.
  /// Content that fits rests at the top left, which is (0, 1).
  Vec2 position() const;
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }
  /// Brings a rectangle inside the content as near to the middle of the view as it can get.
  void CenterOn(const Rect& item);

  void OnPointerDown(const Finger&) override { velocity_ = {}; }
  bool TakesDrags() const override { return true; }
  void OnDrag(const Finger& finger) override;
  void OnDragEnd(const Finger&) override { fingerAt_.reset(); }

 private:
  void LateUpdate() override;

  /// Between which places the content's pivot can rest.
  Area Range() const;
  Vec2 axes() const { return Vec2(horizontal, vertical); }
  Vec2 place() const { return content->object().localPosition(); }
  void MoveTo(Vec2 target);
  void SetPosition(int axis, float position);

  Vec2 velocity_;
  std::optional<Vec2> fingerAt_;  ///< While dragged.
  Vec2 draggedThisFrame_;
};

}  // namespace dorvent::engine::ui
