/*
 * Creates the root objects and canvases that feature builders hang their own objects on. The
 * members initialise in the order the struct declares them, so the managers root exists before the
 * initializer is added under it, and the events canvas before its two badge columns.
 */
#include "gameplay/game_scene.h"

#include "core/boot/game_initializer.h"
#include "core/save/data_center.h"
#include "engine/ui/kit.h"

namespace dorvent::gameplay {
namespace {

Object& NewManagers() {
  Object& managers = NewObject("Managers");
  managers.AddChild("DataCenter").Add<core::DataCenter>();
  return managers;
}

/// `side` is 0 for the left edge and 1 for the right.
Object& BadgeColumn(Object& canvas, std::string name, float side) {
  // Measured inward from either edge: the right column negates it, giving an x offset of -112.
  constexpr float kFromEdge = 112;
  constexpr float kFromTop = 520;
  return ui::Column(canvas, std::move(name), 60)
      .Aligned({0.5f, 1})
      .Pivot({0.5f, 1})
      .Sized({160, 900})
      .At({side, 1}, {side == 0 ? kFromEdge : -kFromEdge, -kFromTop});
}

}  // namespace

GameScene::GameScene()
    : managers(NewManagers()),
      initializer(AddManager<core::GameInitializer>("GameInitializer")),
      hud(ui::ScreenCanvas("Hud", order::kHud)),
      menu(NewObject("Menu")),
      preStart(ui::ScreenCanvas(menu, "PreStart", order::kMenu)),
      events(ui::ScreenCanvas(menu, "Events", order::kMenu)),
      leftBadges(BadgeColumn(events, "LeftBadges", 0)),
      rightBadges(BadgeColumn(events, "RightBadges", 1)),
      currency(ui::ScreenCanvas("Currency", order::kCurrency)) {}

}  // namespace dorvent::gameplay
