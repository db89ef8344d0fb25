#pragma once

#include "core/managers/singleton_mb.h"
#include "engine/animation/tween.h"

namespace dorvent::engine::ui {
class Canvas;
}

namespace dorvent::engine {
class Animator;
}

namespace dorvent::screens {

class UIMakeoverEndScreenController;
class UIMakeoverEventsController;
class UIMakeoverMainMenuController;
class UIMakeoverShopsController;

/// A choice among the features that have something of their own on the menu.
struct MenuFeatures {
  bool wheelOfFortune = false;
  bool avatar = false;
  bool communityEvents = false;
  bool longTermAchievements = false;
  bool promptOffer = false;
  bool itemCollection = false;

  static constexpr MenuFeatures All() { return {true, true, true, true, true, true}; }
};

/// Clears the made-over menu while a page, a popup or a shop is open, and chooses between the
/// classic and the made-over form of what exists in both. It is in the scene in both looks.
class UIMakeoverManager final : public core::SingletonMB<UIMakeoverManager> {
 public:
  static bool IsFeatureActive();

  Handle<UIMakeoverMainMenuController> mainMenuController;
  Handle<UIMakeoverEventsController> eventsController;
  Handle<UIMakeoverShopsController> shopsController;
  /// Activated once the level is built. Each fills the screen.
  Handle<Object> oldLevelProgressionObject;
  Handle<Object> newLevelProgressionObject;
  /// Its first child holds the model of the player's knife.
  Handle<Object> playerHolderTransform;

  /// Set by the trail shop, if it shows a knife of its own in place of the player's.
  Handle<Object> trailShopKnife;

  // Set by the screens of a level's end.
  Handle<UIMakeoverEndScreenController> endScreenController;
  Handle<ui::Canvas> winScreenCanvas;
  Handle<Animator> winScreenAnimator;
  Handle<ui::Canvas> oldFailedCanvas;
  Handle<ui::Canvas> newFailedCanvas;
  Handle<Object> oldFailedBackgroundObject;
  Handle<Object> newFailedBackgroundObject;
  Handle<Object> oldReviveElementsObject;
  Handle<Object> newReviveElementsObject;

  // These do nothing in the classic look. The shops' four are bound to their tabs.
  void OnFullScreenPageOpen(bool hideEvents);
  void OnFullScreenPageClose();
  void OnPopupTabOpen();
  void OnPopupTabClose();
  void OnShopEnable();
  void OnShopHide();
  void OnTrailShopEnable();
  void OnTrailShopHide();
  void ShowCurrency(bool active);
  void SetMainMenuButtons(bool active);
  /// Counts the coins up as some fly to the counter from a point of the interface's world.
  void GiveCurrencyWithAnimation(int amount, Vec3 startPosition);

  // These act in either look.
  void OnGameFailed();
  void OnExtraLifeAction();
  void OnInitializeGame();
  void WorldProgressionHideLevelUI();
  /// The world progression's display while that feature is on.
  Object& CurrentLevelProgressionObject() const;
  static void HideFeaturesUI(MenuFeatures excluded = {});
  static void ShowFeaturesUI(MenuFeatures enabled = MenuFeatures::All());
  /// False while another popup of the menu has the right of way.
  static bool CheckAppearingAvailable();
  static void AddCurrencyUIMakeover(int currency);

 private:
  void SetMenuShown(bool shown);

  Tween _delayedCall;
  Tween _delayedPromoHide;
};

}  // namespace dorvent::screens
