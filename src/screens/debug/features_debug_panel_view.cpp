/*
 * Times how long a finger stays in the corner while the panel is hidden, then builds the panel, or
 * shows again the one already built.
 */
#include "screens/debug/features_debug_panel_view.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "engine/scene/screen.h"

namespace dorvent::screens {
namespace {

constexpr float kCornerStart = 0.8f;  ///< Of the screen's width and of its height.
constexpr float kHoldSeconds = 2;

bool IsInCorner(const Finger& finger) {
  // On a 1000 by 2000 screen the corner starts at x = 800 and y = 1600.
  const Vec2 corner = Vec2(Screen::Size()) * kCornerStart;
  return finger.position.x >= corner.x && finger.position.y >= corner.y;
}

}  // namespace

void FeaturesDebugPanelView::ShowPanel() {
  if (!Panel) Panel = Instantiate(panelPrefab);
  Panel->SetActive(true);
}

void FeaturesDebugPanelView::HidePanel() {
  if (Panel) Panel->SetActive(false);
}

void FeaturesDebugPanelView::Update() {
  const bool hidden = !Panel || !Panel->activeSelf();
  const bool held = hidden && std::ranges::any_of(Shared<Touch>().fingers(), IsInCorner);
  // A frame without a finger there restarts the count, and unscaled time keeps it running while
  // the game is paused.
  heldSeconds_ = held ? heldSeconds_ + Time::UnscaledDelta() : 0;
  if (heldSeconds_ >= kHoldSeconds) ShowPanel();
}

}  // namespace dorvent::screens
