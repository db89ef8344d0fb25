/*
 * Builds two separate canvases on which coins fly to the menu's coin counter. One holds a classic
 * and a made-over layer, between which ScreenspaceCurrencyController chooses, and the other a
 * fixed set of coins for CoinController. Both aim at the same counter icon, so the menu must exist
 * first.
 */
#include "shop/coins/build_coin_animations.h"

#include "engine/ui/kit.h"
#include "screens/menu/coin_display.h"
#include "shop/coins/coin_controller.h"
#include "shop/coins/screenspace_currency_controller.h"
#include "shop/coins/screenspace_currency_screen.h"

namespace dorvent::shop {
namespace {

constexpr int kSpreadCoins = 12;
constexpr float kCoinSize = 100;

ScreenspaceCurrencyScreen& AddLayer(Object& canvas, std::string name) {
  const auto layer = ui::Node(canvas, std::move(name)).Hidden();
  auto& screen = layer.Add<ScreenspaceCurrencyScreen>();
  // Only a pattern: the layer copies it for each coin it launches.
  screen.prototypeImage = ui::CoinIcon(layer, kCoinSize).Hidden();
  return screen;
}

void BuildCoinFlight(Object& counterCoin) {
  const auto canvas = ui::ScreenCanvas("CoinFlight", gameplay::order::kCoinFlight);
  auto& controller = canvas.Add<ScreenspaceCurrencyController>();
  controller.coinSprite = ui::Icon::Coin;
  controller.uiMakeoverCoinPosition = counterCoin;
  controller.screenspaceCurrencyScreen = AddLayer(canvas, "Classic");

  ScreenspaceCurrencyScreen& madeOver = AddLayer(canvas, "MadeOver");
  // Quicker than the layer's defaults: the last of twenty coins leaves after 19 × 0.04 = 0.76
  // seconds instead of 1.9.
  madeOver.explodeDistance = 170;
  madeOver.explodeDuration = 0.15f;
  madeOver.moveDuration = 0.4f;
  madeOver.spawnInterval = 0.04f;
  controller.screenspaceCurrencyScreenUIMakeover = madeOver;
}

void BuildCoinController(Object& counterCoin) {
  // CoinController disables its whole canvas while idle, so it can't share the one above.
  const auto canvas = ui::ScreenCanvas("CoinController", gameplay::order::kCoinFlight);
  const auto spread = ui::Node(canvas, "Spread").Centered({});
  auto& controller = spread.Add<CoinController>();
  controller.UITarget = counterCoin;
  for (int i = 0; i < kSpreadCoins; ++i) {
    controller.Coins.push_back(ui::CoinIcon(spread, kCoinSize));
  }
}

}  // namespace

void BuildCoinAnimations(GameScene&) {
  Object& counterCoin = *Require<screens::CoinDisplay>(Inactive::Include).icon;
  BuildCoinFlight(counterCoin);
  BuildCoinController(counterCoin);
}

}  // namespace dorvent::shop
