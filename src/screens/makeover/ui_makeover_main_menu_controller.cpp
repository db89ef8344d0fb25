/*
 * Runs the made-over bar and lets pages hide it. Both switches record the latest request in
 * hiddenByPage_ as well as setting the canvas, because RunBar enables the canvas and would
 * otherwise undo a request made before OnStart. In the classic look the bar is never run.
 */
#include "screens/makeover/ui_makeover_main_menu_controller.h"

#include "core/features/feature_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screens/makeover/main_screen_remake_ui_button.h"

namespace dorvent::screens {

void UIMakeoverMainMenuController::HideMenuButtonsUI() {
  if (!core::IsUIMakeoverActive()) return;
  hiddenByPage_ = true;
  menuButtonsCanvas->SetEnabled(false);
}

void UIMakeoverMainMenuController::EnableMenuButtonsUI() {
  if (!core::IsUIMakeoverActive()) return;
  hiddenByPage_ = false;
  menuButtonsCanvas->SetEnabled(true);
}

void UIMakeoverMainMenuController::OnStart() {
  if (!core::IsUIMakeoverActive()) {
    SetAllActive(newUIElements, false);
    return;
  }
  RunBar();
  tapToFlipObject->SetActive(true);
  // A page may have opened while the scene was being created.
  if (hiddenByPage_) HideMenuButtonsUI();
}

// The notification image may be null, so the list holds one or two parts.
ObjectList UIMakeoverMainMenuController::PartsToWiden(const MainScreenRemakeUIButton& tab) const {
  ObjectList parts{tab.activeParent};
  if (tab.notificationImage) parts.emplace_back(tab.notificationImage->object());
  return parts;
}

}  // namespace dorvent::screens
