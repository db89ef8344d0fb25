#pragma once

#include "engine/ui/modifiers.h"
#include "engine/ui/pointer.h"

namespace dorvent::engine::ui {

/// Its whole rectangle can be pressed, whether or not anything is drawn there. Disabling the
/// component stops clicks without changing its look.
class Button final : public PointerHandler, public Modifier {
 public:
  Callbacks<> onClick;
  Callbacks<> onPress;
  Callbacks<> onRelease;

  bool interactable = true;
  bool greysOut = true;  ///< Drawn grey, with its children, while it is not interactable.
  bool squashes = true;  ///< Drawn smaller while pressed; its object's scale is left alone.
  bool silent = false;   ///< Left out of ButtonHooks::onAnyClick.

  /// Calls the subscribers of onClick, even if the button is inactive or not interactable.
  void Click() const { onClick.Invoke(); }

  void OnPointerDown(const Finger& finger) override;
  void OnPointerUp(const Finger& finger) override;
  void OnPointerClick(const Finger& finger) override;
  void Modify(Inherited& inherited) const override;
  Mat4 DrawnMovement() const override;

 private:
  bool pressed_ = false;
  double changedAt_ = -1;
};

/// Reached through Shared<ButtonHooks>().
struct ButtonHooks {
  /// A finger has clicked a button, whose own subscribers come next: the place for a click sound.
  Callbacks<const Button&> onAnyClick;
};

}  // namespace dorvent::engine::ui
