#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// One tab of either tab bar. Its place among its siblings is its index.
class MainScreenRemakeUIButton final : public Component {
 public:
  // Exactly one of the two is active.
  Handle<Object> activeParent;
  Handle<Object> inactiveParent;
  Handle<ui::Rect> rectTransform;
  /// Holds those two, and is lifted while the tab is the open one.
  Handle<ui::Rect> holderParentRect;
  Handle<ui::Image> background;
  Color backgroundActive;
  Color backgroundInActive;
  Handle<ui::Image> notificationImage;  ///< May be null.

  Callbacks<> onActive;
  Callbacks<> onInactive;

  /// Opens this tab, as a click does.
  void MakeActive();
  void SetVisualState(bool activeState);
  /// Also tells the subscribers.
  void SetActiveState(bool activeState);
  void SetNotificationMark(bool active);
  /// Anchors it to the i-th of that many equal slices of the bar.
  void SetSize(int i, int buttonCount);

  // Take what floats over the menu away, and bring it back.
  void OnOpenTab();
  void OnBackHome();
};

/// The made-over bar's tabs: the knife shop, home, the trail shop. Empty in the classic look.
class UIMakeoverMainMenuButtonsManager final : public Component {
 public:
  std::vector<Handle<MainScreenRemakeUIButton>> buttonList;
};

}  // namespace dorvent::screens
