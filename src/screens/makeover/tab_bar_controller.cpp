/*
 * Runs a bar in which one tab is open at a time. A subclass calls RunBar from its OnStart, which
 * places and shows the bar, puts the replaced interface away and opens the home tab. After that
 * SetActiveButton moves the open state from _currentActiveButton to another tab, while Update
 * keeps the bar level with the banner.
 */
#include "screens/makeover/tab_bar_controller.h"

#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screens/makeover/main_screen_remake_ui_button.h"
#include "screens/makeover/refresh_content_size_filter.h"

namespace dorvent::screens {
namespace {

constexpr float kFirstGrowSeconds = 0.3f;
// Undoes the stretch of a tab's default target: inside a tab scaled by (1, 1.2, 1.2), a part
// scaled by (1.2, 1, 1) ends at 1.2 both ways and keeps its proportions.
const Vec3 kWidened{1.2f, 1, 1};

}  // namespace

void TabBarController::SetActiveButton(int index) {
  MainScreenRemakeUIButton& closing = Tab(_currentActiveButton);
  // Home's first growth takes 0.3 s, longer than the default 0.2 s of closing. If it went on, it
  // would pull the closing tab back up.
  KillTweens(closing.object());
  AnimateTab(closing, false);
  closing.SetActiveState(false);

  _currentActiveButton = index;
  AnimateTab(Tab(index), true);
  // Last, because a subscriber may choose yet another tab.
  Tab(index).SetActiveState(true);
}

// Clears the mark before setting it, so that home ends up marked even when it was the open tab
// already.
void TabBarController::GoToHomeScreen() {
  Tab(_currentActiveButton).SetVisualState(false);
  Tab(initialActiveButton).SetVisualState(true);
  _currentActiveButton = initialActiveButton;
}

// Only the images return; the objects in oldUIElements stay deactivated.
void TabBarController::EnableShopButtonOnDirect() {
  if (FeatureManager::Config().MainScreenRemakeUI.IsEnabled()) EnableOldImages(true);
}

void TabBarController::RunBar() {
  SetBottomBannerHeight();
  menuButtonsCanvas->SetEnabled(true);
  DisableOldUI();
  SetInitialState();
}

void TabBarController::OnCreate() {
  menuButtonsCanvas->SetEnabled(false);
}

void TabBarController::Update() {
  // A banner can arrive at any time, as when the network returns, and would hide the way home.
  if (menuButtonsRectTransform) SetBottomBannerHeight();
}

void TabBarController::SetBottomBannerHeight() {
  ui::Rect& bar = *menuButtonsRectTransform;
  // On the banner while there is one, and down on the edge once it has gone, as when the ads are
  // bought away: else the tabs float over an empty strip.
  const float floor = Corvane::IsBannerAvailable() ? Corvane::kBannerHeight : 0;
  // Update comes here every frame, so the position is only written when the banner has come or
  // gone.
  if (bar.anchoredPosition().y == floor) return;
  bar.SetAnchoredPosition({bar.anchoredPosition().x, floor});
}

void TabBarController::DisableOldUI() {
  SetAllActive(oldUIElements, false);
  EnableOldImages(false);
}

void TabBarController::SetInitialState() {
  for (int i = 0; i < menuButtonsHolderTransform->childCount(); ++i) {
    Tab(i).SetVisualState(i == initialActiveButton);
  }
  // Must be set before the first SetActiveButton, which closes whatever tab this index names.
  _currentActiveButton = initialActiveButton;
  MainScreenRemakeUIButton& home = Tab(initialActiveButton);
  TweenScale(home.object(), menuButtonsScalingAnimationTarget, kFirstGrowSeconds);
  AnimateTab(home, true);
}

void TabBarController::EnableOldImages(bool enabled) {
  for (const Handle<ui::Image>& image : oldUIElementsImages) {
    image->SetEnabled(enabled);
  }
}

MainScreenRemakeUIButton& TabBarController::Tab(int index) const {
  return *menuButtonsHolderTransform->child(index).GetComponent<MainScreenRemakeUIButton>();
}

// The starting scale and place are read now, so a tab caught halfway goes on from where it stands.
// The routine keeps a reference to the tab, which must outlive it.
void TabBarController::AnimateTab(MainScreenRemakeUIButton& tab, bool active) {
  const Vec3 fromScale = tab.object().localScale();
  const Vec3 toScale = active ? menuButtonsScalingAnimationTarget : Vec3(1);
  const Vec3 toPartScale = active ? kWidened : Vec3(1);
  const Vec2 fromPlace = tab.holderParentRect->anchoredPosition();
  const Vec2 toPlace = active ? menuButtonsActivePos : Vec2(0);
  StartRoutine(Animate([=, &tab, parts = PartsToWiden(tab)](float t) {
    tab.object().SetLocalScale(Lerp(fromScale, toScale, t));
    for (const Handle<Object>& part : parts) {
      part->SetLocalScale(Lerp(fromScale, toPartScale, t));
    }
    tab.holderParentRect->SetAnchoredPosition(Lerp(fromPlace, toPlace, t));
  }));
}

Routine TabBarController::Animate(std::function<void(float)> step) {
  // Time is added before the step, so the last share is at least 1 and the tab does not stop
  // short. With frames of 0.08 s and a duration of 0.2 s the shares are 0.4, 0.8 and 1.2. A
  // duration of 0 runs no step.
  for (float elapsed = 0; elapsed < menuButtonsScalingAnimationDuration;) {
    elapsed += Time::Delta();
    step(elapsed / menuButtonsScalingAnimationDuration);
    menuButtonsContentSizeFitterRefresher->Refresh();
    co_await NextFrame();
  }
}

}  // namespace dorvent::screens
