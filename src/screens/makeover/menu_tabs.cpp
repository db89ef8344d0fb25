/*
 * Lets the menu's pages work with their tabs without knowing which bar is in the scene. Every call
 * goes through FindTab, and a null result turns it into a no-op, a false or a clearance of just
 * the banner.
 */
#include "screens/makeover/menu_tabs.h"

#include "corvane/corvane.h"
#include "screens/makeover/main_screen_remake_ui_button.h"
#include "screens/makeover/main_screen_remake_ui_controller.h"

namespace dorvent::screens {

bool BindTab(MenuTab tab, const Owner& owner, Action open, Action close) {
  const auto button = FindTab(tab);
  if (!button) return false;
  button->onActive.Add(owner, std::move(open));
  button->onInactive.Add(owner, std::move(close));
  SetTabAvailable(tab, true);
  return true;
}

void SetTabAvailable(MenuTab tab, bool available) {
  if (const auto button = FindTab(tab)) button->object().SetActive(available);
  // Comes after the switch, so that the slices are counted over the tabs now active.
  if (const auto olderBar = Find<MainScreenRemakeUIController>()) olderBar->ArrangeButtons();
}

void SetTabMark(MenuTab tab, bool marked) {
  if (const auto button = FindTab(tab)) button->SetNotificationMark(marked);
}

void OpenTab(MenuTab tab) {
  if (const auto button = FindTab(tab)) button->MakeActive();
}

// Inactive tabs are counted too: hiding the knives' tab must not shift the index of home.
Handle<MainScreenRemakeUIButton> FindTab(MenuTab tab) {
  const auto tabs = FindAll<MainScreenRemakeUIButton>(Inactive::Include);
  return tabs.empty() ? nullptr : tabs.at(static_cast<std::size_t>(tab));
}

float MenuBottomClearance() {
  const float banner = Corvane::IsBannerAvailable() ? Corvane::kBannerHeight : 0;
  const auto home = FindTab(MenuTab::Home);
  if (!home) return banner;
  const auto bar = home->object().GetComponentInParent<TabBarController>();
  // With the default target of 1.2 the bar takes 160 * 1.2 = 192 units on top of the banner.
  return banner + kTabBarHeight * bar->menuButtonsScalingAnimationTarget.y;
}

}  // namespace dorvent::screens
