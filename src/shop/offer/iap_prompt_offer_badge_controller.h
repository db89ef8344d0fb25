#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::shop {

/// The bundle's badge on the menu. It counts the window down, and goes when that ends. Keep this
/// on an object that stays active, since pages take the menu's badges away for a while.
class IAPPromptOfferBadgeController final : public Component {
 public:
  void ActivateBadge(bool active);
  void OnClick_Badge();

  Handle<Object> panelObject;
  Handle<ui::Text> timeText;

 private:
  TaskHandle _badgeCounterCoroutine;
};

}  // namespace dorvent::shop
