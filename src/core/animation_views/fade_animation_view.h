#pragma once

#include "core/animation_views/abstract_animation_view.h"

namespace dorvent::engine::ui {
class Graphic;
class Group;
}  // namespace dorvent::engine::ui

namespace dorvent::core {

/// Fades its object's text, or else its image, or else its group.
class FadeAnimationView final : public AbstractAnimationView {
 public:
  // Factors on the alpha that it was authored with.
  float from = 0;
  float to = 1;

 private:
  void InitializeInternal() override;
  void RewindInternal() override;
  Tween PlayInternal(bool forward) override;

  Handle<ui::Graphic> graphic_;
  Handle<ui::Group> group_;
  float startValue = 1;
};

}  // namespace dorvent::core
