#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace dorvent::shop {

class IProduct;
class PageItemHandler;

/// The buttons of a page view, and its roulette.
class PageManager final : public Component {
 public:
  /// Whether the page offers the roulette. It also collects the page's tiles.
  void SetMyBuyStyle(bool value);
  void SetGetExtraMoney(bool value);
  /// Spins over the locked tiles and unlocks one, for nothing. Closing the page calls it off.
  void RandomUnlockOneItem();

  bool extraMoneyRW() const { return extraMoneyRW_; }
  const std::vector<Handle<PageItemHandler>>& tiles() const { return myShopItems; }

  // Pages may share these: whichever is open shows or hides them. Either may be null.
  Handle<Object> btn_BuyOnThisPage;
  Handle<Object> btn_GetExtraMoneyRW;
  /// Stands in for the buttons on a page that has neither.
  Handle<Object> hint;

  int randomUnlockTicks = 20;
  /// The seconds of a tick, over the spin from 0 to 1.
  Curve randomUnlocksAnimationCurve{{0, 0.05f}, {1, 0.36f, Ease::InCubic}};
  /// The roulette's prize, which is still to be stored.
  Callbacks<IProduct&> onRandomUnlocked;

 private:
  void OnEnable() override { ShowButtons(); }

  void ShowButtons();
  Routine SpinRoulette();

  bool randomSelect = false;
  bool extraMoneyRW_ = false;
  std::vector<Handle<PageItemHandler>> myShopItems;
  TaskHandle spin_;
};

}  // namespace dorvent::shop
