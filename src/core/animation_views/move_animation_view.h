#pragma once

#include "core/animation_views/abstract_animation_view.h"

namespace dorvent::core {

/// Slides its rectangle in from one side of the screen, and out to one.
class MoveAnimationView final : public AbstractAnimationView {
 public:
  enum class Directions { Left, Right };

  Directions inPosition = Directions::Left;
  Directions outPosition = Directions::Left;

 private:
  void InitializeInternal() override;
  void RewindInternal() override;
  Tween PlayInternal(bool forward) override;

  Vec2 inPos;
  Vec2 outPos;
  Vec2 currentPos;
};

}  // namespace dorvent::core
