#pragma once

#include "screens/makeover/tab_bar_controller.h"

namespace dorvent::screens {

class UIMakeoverMainMenuButtonsManager;

/// The made-over tab bar, and the canvases of the menu that pages hide.
class UIMakeoverMainMenuController final : public TabBarController {
 public:
  /// Deactivated in the classic look.
  ObjectList newUIElements;
  /// Activated in the made-over look.
  Handle<Object> tapToFlipObject;
  Handle<UIMakeoverMainMenuButtonsManager> buttonsManager;
  Handle<ui::Canvas> restartCanvas;
  Handle<ui::Canvas> currencyCanvas;
  Handle<ui::Canvas> preStartScreen;

  // These do nothing in the classic look.
  void HideMenuButtonsUI();
  void EnableMenuButtonsUI();

 private:
  void OnStart() override;
  ObjectList PartsToWiden(const MainScreenRemakeUIButton& tab) const override;

  bool hiddenByPage_ = false;
};

}  // namespace dorvent::screens
