#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Button;
class Group;
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {
struct WorldHolder;
}

namespace dorvent::screens {

/// Offers the next world at the end of a level: free, for an interstitial or for a rewarded video.
/// It accepts one choice, and whichever that is, ends by asking for a save and starting the coin
/// spread. Its object is inactive until it is shown.
class EnvironmentUnlockUI final : public Component {
 public:
  static constexpr std::string_view kPlacement = "unlock_environment";

  void ShowPopUp();

  void OnFreeButtonClicked();
  void OnTakeItButtonClicked();
  void OnNoThanksButtonClicked();

  /// Stands off the screen, and slides to the middle.
  Handle<ui::Rect> _popUp;
  Handle<ui::Button> _rvButton;
  Handle<ui::Button> _noThanksButton;
  Handle<ui::Button> _freeButton;
  Handle<ui::Group> _noThanksButtonCanvasGroup;
  Handle<ui::Image> _icon;

  Callbacks<const gameplay::WorldHolder&> onOffered;
  Callbacks<> onUnlocked;
  Callbacks<> onContinued;

 private:
  void OnCreate() override;
  Routine SlideIn();
  /// False if a choice has been made already.
  bool TryChoose();
  void UnlockEnvironment(bool unlock);
  void Continue();

  bool _isAd = false;
  bool chosen_ = false;
};

}  // namespace dorvent::screens
