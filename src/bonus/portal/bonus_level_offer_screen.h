#pragma once

#include <optional>

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::core {
class AbstractAnimationView;
class AnimationSequenceController;
}  // namespace dorvent::core
namespace dorvent::engine::ui {
class Button;
}

namespace dorvent::bonus {

/// Proposes the coin level for a video. The way out comes a little after the rest.
class BonusLevelOfferScreen final : public Component {
 public:
  static constexpr float kNoDelay = 2;

  Promise Show(bool show);
  void OnYesClicked() { Yes.Invoke(); }
  void OnNoClicked() { No.Invoke(); }

  Callbacks<> Yes;
  Callbacks<> No;
  Handle<ui::Button> yesButton;
  Handle<ui::Button> noButton;
  Handle<core::AbstractAnimationView> noButtonAnimation;
  /// Hidden under the made-over interface.
  Handle<Object> appleHeadBonus;
  std::optional<float> showNoTime;

 private:
  void OnStart() override;
  void Update() override;

  Handle<core::AnimationSequenceController> sequence;
};

}  // namespace dorvent::bonus
