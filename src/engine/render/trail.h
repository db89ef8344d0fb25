#pragma once

#include <deque>

#include "engine/render/ribbon.h"
#include "engine/render/visual.h"

namespace dorvent::engine {

/// A ribbon that its object leaves behind, starting at the object and ending where it was `seconds`
/// ago. It scales with the object, and is cleared when disabled.
class Trail final : public Visual {
 public:
  RibbonStyle style{.widthAlong = Curve::Between(1, 0)};
  float seconds = 0.35f;
  /// A direction of the object's own that the width lies along, as for the sweep of a blade. Zero
  /// turns the ribbon to face the viewer.
  Vec3 across;
  Vec3 drift;  ///< Units a second by which it is blown, so that something at rest can show it.
  bool unscaledTime = false;
  bool emitting = true;  ///< Switching it on again starts afresh.

  /// Call after a jump, which would otherwise be drawn as a streak.
  void Clear() { samples_.clear(); }
  /// From the object backward.
  std::vector<RibbonPoint> points() const;

  void AddTo(DrawList& list) const override;
  void CopyLookTo(Object& copy) const override;

 private:
  struct Sample {
    RibbonPoint point;
    float age = 0;
  };

  void OnDisable() override { Clear(); }
  void LateUpdate() override;
  void Extend();
  float scale() const { return std::abs(object().scale().x); }

  std::deque<Sample> samples_;  ///< Newest first.
  bool wasEmitting_ = true;
};

}  // namespace dorvent::engine
