#pragma once

#include "engine/scene/component.h"
#include "engine/ui/words.h"

namespace dorvent::core {
class AbstractAnimationView;
}

namespace dorvent::engine::ui {
class Button;
class Image;
class Text;
struct ButtonWidget;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Shows on a button whether a rewarded video is loaded. Unlike RVButton, it starts none itself.
class RvButton final : public Component {
 public:
  /// Gives a video button of the kit its overlay and spinner.
  static RvButton& AddTo(const ui::ButtonWidget& widget);

  ui::Button& Button() const { return *button; }
  ui::Image& RvIconImage() const { return *rvIconImage; }
  void SetText(ui::Words words);

  void OnRewardedVideoLoaded(bool isRewardedVideoLoaded);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<core::AbstractAnimationView> rvDisabledOverlay;
  Handle<core::AbstractAnimationView> rvSpinner;
  Handle<ui::Image> rvIconImage;
  Handle<ui::Text> text;
  Handle<ui::Button> button;
};

}  // namespace dorvent::screens
