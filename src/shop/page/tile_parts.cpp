/*
 * Adds the parts that dress a shop tile under the object it is given, and returns their widgets
 * for the caller to fill, fade or play.
 */
#include "shop/page/tile_parts.h"

#include "gameplay/game_scene.h"

namespace dorvent::shop {
namespace {

constexpr Color kPlate = Color::Hex(0x6f7fb0);

}  // namespace

PricePlate AddPricePlate(Object& tile, bool hasCoin) {
  const auto plate = ui::Box(tile, "Price", kPlate, ui::kRound).Across(ui::kBottom, 33, 46, 12);
  const auto affordable = ui::Box(plate, "Affordable", ui::kGreen, ui::kRound).Stretched();
  if (hasCoin) ui::CoinIcon(plate, 42).At(ui::kMiddleLeft, {23, 0});
  // The coin is 42 wide and centered at 23, so it ends at 44, where the text begins.
  const auto amount =
      ui::Label(plate, "Amount", "", 34).Plain(kWhite).Stretched({hasCoin ? 44 : 10.0f, 0, 10, 0});
  return {plate, affordable, amount};
}

ui::ImageWidget AddSelectionTick(const ui::TileWidget& tile) {
  // A child of the selection frame, so it is shown and hidden with it.
  const auto tick = ui::Box(tile.frame->object(), "Tick", ui::kGreen, ui::kRound)
                        .Sized({56, 56})
                        .At(ui::kBottomRight, {-46, 46});
  ui::Picture(tick, "Icon", ui::Icon::Tick, 32);
  return tick;
}

ui::Widget<ui::Particles> AddTileConfetti(Object& tile) {
  // On a canvas of its own, so that the tiles after this one do not cover it.
  const auto burst = ui::ScreenCanvas(tile, "Burst", gameplay::order::kPage + 1).Stretched(-220);
  const auto confetti = ui::Confetti(burst).Hidden();
  // Otherwise switching it on would already set it off.
  confetti->playsOnEnable = false;
  return confetti;
}

}  // namespace dorvent::shop
