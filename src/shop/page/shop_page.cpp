/*
 * Lays out the frame that the shops share, measured from the bottom up: the room for the menu, the
 * card with its row of buttons, and the stage in what is left. The parts are handed back in a
 * ShopPage for the caller to fill.
 */
#include "shop/page/shop_page.h"

namespace dorvent::shop {
namespace {

const Vec2 kCardSize{1000, 888};
constexpr float kCardMargin = 24;

/// Fills what the stage has of the screen, whatever its shape.
ui::Widget<ui::ModelView> AddPreview(const ui::Widget<>& stage) {
  const auto rays = ui::Rays(stage, 100, kWhite.WithAlpha(0.1f));
  const auto halo = ui::Box(stage, "Halo", kWhite.WithAlpha(0.13f), ui::kRound);
  ui::Box(halo, "Core", kWhite.WithAlpha(0.13f), ui::kRound).Spanning(Vec2(0.15f), Vec2(0.85f));
  ui::Sparkles(halo);
  const auto preview = ui::ModelPreview(stage, "Preview", "", {45, 90, 0});
  preview->sway = 50;
  // The sizes given above are replaced here, from the stage's height alone. At 600 the halo is 552
  // and the preview 672; from 720 up they stop growing.
  ui::FitToSize(stage.rect(), [rays, halo, preview](Vec2 size) {
    const float side = std::min(size.y, 720.0f);
    rays.Sized(Vec2(side * 2.3f));
    halo.Sized(Vec2(side * 0.92f));
    preview.Sized(Vec2(side * 1.12f));
  });
  return preview;
}

}  // namespace

ShopPage BuildShopPage(GameScene& scene, std::string name, ui::Words title, screens::MenuTab tab) {
  Object& root = ui::ScreenCanvas(scene.menu, std::move(name), gameplay::order::kPage).Hidden();
  const float floor = screens::MenuBottomClearance() + kCardMargin;
  ui::Backdrop(root);

  // The 120 left free above the card takes the caption, whose lower edge hangs 55 below the stage.
  const auto stage = ui::Node(root, "Stage").Stretched({0, 156, 0, floor + kCardSize.y + 120});
  const auto preview = AddPreview(stage);
  const auto caption = ui::Label(stage, "Name", "", 56).Across(ui::kBottom, -20, 70, 100);
  // Without a tab it starts at 176, to the right of the close button, which is centered at 96.
  ui::Label(root, "Title", std::move(title), 84)
      .Aligned(TextAlign::Left)
      .Pivot(ui::kMiddleLeft)
      .Sized({400, 110})
      .At(ui::kTopLeft, {screens::FindTab(tab) ? 48 : 176, -112});

  const auto card =
      ui::Panel(root, "Card").Sized(kCardSize).At(ui::kBottom, {0, floor + kCardSize.y / 2});
  Object& buttons = ui::Row(card, "Buttons", 16).Across(ui::kBottom, 108, kShopButtonSize.y, 32);
  return {root, stage, preview, caption, card, buttons};
}

ui::ButtonWidget AddShopCloseButton(Object& root, std::string name) {
  return ui::CloseButton(root, std::move(name)).At(ui::kTopLeft, {96, -112});
}

}  // namespace dorvent::shop
