#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace dorvent::engine::ui {

/// A value between two ends, shown from left to right. It takes fingers only while it is enabled,
/// so a disabled one is a progress bar.
class Slider final : public PointerHandler {
 public:
  Handle<Image> fill;   ///< Its fill amount follows the value.
  Handle<Rect> handle;  ///< If set, it is anchored at the value across its parent.
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Callbacks<float> onValueChanged;

  float value() const { return value_; }
  /// Clamped to the range. The fill and the handle follow at once.
  void SetValue(float value);

  void OnPointerDown(const Finger& finger) override { OnDrag(finger); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const Finger& finger) override;

 private:
  float value_ = 0;
};

}  // namespace dorvent::engine::ui
