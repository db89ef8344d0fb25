#pragma once

#include "core/animation_views/abstract_animation_view.h"

namespace dorvent::core {

/// Grows and shrinks its object.
class UiScaleAnimationView final : public AbstractAnimationView {
 public:
  // Factors on the scale that it was authored with.
  float fromMultiplier = 0;
  float toMultiplier = 1;
  bool punch = false;  ///< Swells by that much and returns, instead of going there.

 private:
  void InitializeInternal() override;
  void RewindInternal() override;
  Tween PlayInternal(bool forward) override;

  Vec3 startScale;
};

}  // namespace dorvent::core
