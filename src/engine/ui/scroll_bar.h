#pragma once

#include "engine/ui/pointer.h"

namespace dorvent::engine::ui {

class ScrollView;

/// A vertical track whose handle shows how much of a scroll view's content is in sight and where.
/// Dragging the handle, or pressing the track, scrolls the view.
class ScrollBar final : public PointerHandler {
 public:
  Handle<ScrollView> view;
  Handle<Rect> handle;  ///< A child, as wide as the track.
  /// The handle never gets shorter than this share of the track, however long the content.
  float smallestShare = 0.08f;

  /// 1 with the content's top in sight, 0 with its bottom.
  float value() const;
  void SetValue(float value);

  void OnPointerDown(const Finger& finger) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const Finger& finger) override;

 private:
  void LateUpdate() override;
  float HandleShare() const;
  /// The value that puts the handle's middle at a point of the track.
  float ValueAt(Vec2 screenPoint) const;
};

}  // namespace dorvent::engine::ui
