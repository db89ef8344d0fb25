#pragma once

#include <string>

#include "engine/scene/object.h"

namespace dorvent::core {
class GameInitializer;
}

namespace dorvent::gameplay {

/// Sort orders of the game's canvases, from back to front. The loader and the SDK lie above all.
namespace order {
inline constexpr int kHud = 10;
inline constexpr int kMenu = 20;
inline constexpr int kEndScreen = 30;
/// Shops and other full pages, which leave the tabs and the coins in sight.
inline constexpr int kPage = 40;
inline constexpr int kTabBar = 50;
inline constexpr int kCurrency = 60;
inline constexpr int kPopup = 70;
inline constexpr int kOffer = 74;
inline constexpr int kCoinFlight = 80;
inline constexpr int kInactivity = 84;
inline constexpr int kOffline = 86;
inline constexpr int kHouseAd = 88;
/// Hides the course while it is being built.
inline constexpr int kCurtain = 90;
inline constexpr int kDebug = 95;
}  // namespace order

/// The game scene while it is being built: the homes that features share. Each feature has one
/// function that takes it and adds and wires the feature's objects. No callback runs until all
/// have returned, and a later one finds an earlier one's components with Require.
///
/// It is gone once the scene is built, so callbacks must not capture it.
struct GameScene {
  /// Adds the save first, so that every other component is created with the saved values. Builders
  /// themselves run before that, and must leave reading those values to their components.
  GameScene();

  /// A component on an object of its own, for a manager that has no place in the world.
  template <class T>
  T& AddManager(std::string name) {
    return managers.AddChild(std::move(name)).Add<T>();
  }

  Object& managers;
  core::GameInitializer& initializer;

  /// A canvas for what is shown during the run.
  Object& hud;
  /// The parent of the menu's canvases. It is deactivated when the level starts.
  Object& menu;
  /// The menu's rearmost canvas: the start area and its hint.
  Object& preStart;
  /// The menu's canvas of badges, which stack down its two columns.
  Object& events;
  Object& leftBadges;
  Object& rightBadges;
  /// The canvas of the coin counter.
  Object& currency;

  /// The player's holder, once BuildKnife has run.
  Handle<Object> knife;
};

}  // namespace dorvent::gameplay

namespace dorvent {
using gameplay::GameScene;
}  // namespace dorvent
