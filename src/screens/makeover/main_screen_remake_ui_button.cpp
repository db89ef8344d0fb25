/*
 * Drives one tab of a bar. A tap is handed to the TabBarController, while SetActiveState changes
 * the tab's look and then invokes onActive or onInactive; SetVisualState changes the look without
 * callbacks.
 */
#include "screens/makeover/main_screen_remake_ui_button.h"

#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "screens/makeover/promo_slot.h"
#include "screens/makeover/tab_bar_controller.h"
#include "services/bonus_services.h"

namespace dorvent::screens {
namespace {

constexpr float kTintSeconds = 0.5f;

}  // namespace

void MainScreenRemakeUIButton::MakeActive() {
  object().GetComponentInParent<TabBarController>()->SetActiveButton(object().siblingIndex());
}

void MainScreenRemakeUIButton::SetVisualState(bool activeState) {
  // Stops a colour change still running, so two tweens do not fight over the background.
  KillTweens(*background);
  ui::TweenColor(*background, activeState ? backgroundActive : backgroundInActive, kTintSeconds);
  activeParent->SetActive(activeState);
  inactiveParent->SetActive(!activeState);
}

void MainScreenRemakeUIButton::SetActiveState(bool activeState) {
  SetVisualState(activeState);
  (activeState ? onActive : onInactive).Invoke();
}

void MainScreenRemakeUIButton::SetNotificationMark(bool active) {
  if (notificationImage) notificationImage->object().SetActive(active);
}

// Takes slot i, counted from 0, of buttonCount equal slots: for slot 1 of 4 the anchors run from
// 0.25 to 0.5. The count must not be zero.
void MainScreenRemakeUIButton::SetSize(int i, int buttonCount) {
  const float slice = 1 / static_cast<float>(buttonCount);
  const float left = slice * static_cast<float>(i);
  rectTransform->Stretch().SetAnchors({left, 0}, {left + slice, 1});
}

void MainScreenRemakeUIButton::OnOpenTab() {
  HidePromo();
  // The wheel service is optional; OnBackHome sets it up again when home opens.
  if (auto wheel = Find<services::WheelOfFortuneService>()) wheel->DisableCanvas();
}

void MainScreenRemakeUIButton::OnBackHome() {
  ShowPromo();
  if (auto wheel = Find<services::WheelOfFortuneService>()) wheel->Setup();
}

}  // namespace dorvent::screens
