/*
 * Starts the older tab bar. OnStart slices the bar among its tabs, moves the classic shops' parts
 * up, and only then runs the bar with its home tab open. ArrangeButtons is also called from
 * SetTabAvailable, since the slices depend on how many tabs are active.
 */
#include "screens/makeover/main_screen_remake_ui_controller.h"

#include "engine/ui/canvas.h"
#include "screens/makeover/main_screen_remake_ui_button.h"

namespace dorvent::screens {
namespace {

constexpr float kShopLift = 75;

}  // namespace

void MainScreenRemakeUIController::ArrangeButtons() {
  const auto tabs = menuButtonsHolderTransform->GetComponentsInChildren<MainScreenRemakeUIButton>();
  const int count = static_cast<int>(tabs.size());
  for (int i = 0; i < count; ++i) {
    tabs[i]->SetSize(i, count);
  }
}

void MainScreenRemakeUIController::HideUI() {
  menuButtonsCanvas->SetEnabled(false);
}

void MainScreenRemakeUIController::OnStart() {
  ArrangeButtons();
  PrepareStockUI();
  RunBar();
}

// The lift is added to the current position, so this must run once: a second call would raise the
// parts to 150.
void MainScreenRemakeUIController::PrepareStockUI() {
  for (const auto* shop : {&shopUIElements, &trailShopUIElements}) {
    for (const Handle<ui::Rect>& part : *shop) {
      part->SetAnchoredPosition(part->anchoredPosition() + Vec2(0, kShopLift));
    }
  }
}

}  // namespace dorvent::screens
