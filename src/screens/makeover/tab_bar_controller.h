#pragma once

#include <functional>

#include "screens/makeover/look_switchers.h"

namespace dorvent::engine::ui {
class Canvas;
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

class MainScreenRemakeUIButton;
class RefreshContentSizeFilter;

/// What the two generations of tab bar share: one open tab, which is drawn larger and lifted.
class TabBarController : public Component {
 public:
  /// Disabled until the bar runs.
  Handle<ui::Canvas> menuButtonsCanvas;
  /// Lifted above a banner.
  Handle<ui::Rect> menuButtonsRectTransform;
  /// Child i is tab i.
  Handle<Object> menuButtonsHolderTransform;
  Handle<RefreshContentSizeFilter> menuButtonsContentSizeFitterRefresher;
  int initialActiveButton = 1;

  float menuButtonsScalingAnimationDuration = 0.2f;
  Vec3 menuButtonsScalingAnimationTarget{1, 1.2f, 1.2f};
  Vec2 menuButtonsActivePos{0, 8.3f};

  /// What the bar replaces: these objects are deactivated, and these images disabled.
  ObjectList oldUIElements;
  std::vector<Handle<ui::Image>> oldUIElementsImages;

  /// Closes the open tab and opens that one, even if they are the same.
  void SetActiveButton(int index);
  /// Only marks the home tab as open: nothing moves and nobody is told.
  void GoToHomeScreen();
  /// Brings the replaced images back, if the older bar is switched on.
  void EnableShopButtonOnDirect();

 protected:
  /// Shows the bar, with the home tab open.
  void RunBar();
  /// The parts of a tab that are widened as it opens, to keep their shape as it grows taller.
  virtual ObjectList PartsToWiden(const MainScreenRemakeUIButton&) const { return {}; }

 private:
  void OnCreate() override;
  void Update() override;

  void SetBottomBannerHeight();
  void DisableOldUI();
  void SetInitialState();
  void EnableOldImages(bool enabled);
  MainScreenRemakeUIButton& Tab(int index) const;
  void AnimateTab(MainScreenRemakeUIButton& tab, bool active);
  /// Calls `step` once a frame with the share of the duration that has passed.
  Routine Animate(std::function<void(float)> step);

  int _currentActiveButton = 0;
};

}  // namespace dorvent::screens
