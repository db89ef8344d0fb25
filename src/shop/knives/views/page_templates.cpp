/*
 * Builds the shop's page views and tabs in code. A page is a grid of twelve tiles, each with its
 * own PageItemHandler, plus a PageHandler that gives out the products and a PageManager that is
 * passed to the caller's `wire`. Tiles redraw when the shop's refresh event is raised or the main
 * score changes. FitTilesToCount and TileSizeFor share one threshold, so a picture drawn ahead has
 * the size that the finished page calls for.
 */
#include "shop/knives/views/page_templates.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/ui/kit.h"
#include "shop/knives/views/page_handler.h"
#include "shop/knives/views/page_item_handler.h"
#include "shop/knives/views/page_manager.h"
#include "shop/knives/views/page_tabs_handler.h"
#include "shop/knives/views/simple_color_blip.h"
#include "shop/page/tile_parts.h"

namespace dorvent::shop {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kGap = 16;
// One gap is added to the area so that there are as many gaps as tiles: (936 + 16) / 4 - 16 = 222
// wide and (620 + 16) / 3 - 16 = 196 high. Four tiles and three gaps then fill 936 exactly.
const Vec2 kTileSize = (kPageSize + kGap) / Vec2(kColumns, kRows) - kGap;
/// A page with no more tiles than these columns and rows has larger ones.
const IVec2 kFewTiles{3, 2};
constexpr Color kSelectedTile = Color::Hex(0xffe9a3);

void AddPrice(Object& tile, PageItemHandler& handler) {
  // The classic look has a currency sign in the text instead of the coin.
  const PricePlate price = AddPricePlate(tile, core::IsUIMakeoverActive());
  handler.img_lockedShowPrice = price.plate;
  handler.img_buyable = price.affordable;
  handler.txt_price = price.amount;
}

void AddBlip(Object& tile, PageItemHandler& handler) {
  // The resting colour differs from the blip's gold only in its alpha, so the light is invisible
  // at rest and has the right hue as soon as it appears.
  const Color unlit = ui::kGold.WithAlpha(0);
  const auto light = ui::Box(tile, "Blip", unlit, 38).Stretched();
  light.object().SetSiblingIndex(0);
  handler.scb = light.Add<SimpleCOlorBlip>();
  handler.scb->blipRandomSelection = light;
  handler.scb->StartColor = unlit;
  handler.scb->blipToColor = ui::kGold;
}

void AddTile(Object& page) {
  const auto tile = ui::Tile(page, "Tile").Sized(kTileSize);
  auto& handler = tile.Add<PageItemHandler>();
  handler.img_icon = tile.icon;
  handler.img_background = tile.face;
  handler.selectedItemColor = kSelectedTile;
  handler.normalItemColor = ui::kCream;
  handler.lockedItemColor = ui::kMist;
  handler.img_Lockedicon =
      ui::Widget(tile.lock->object()).Sized({46, 46}).At(ui::kTopLeft, {36, -36});
  handler.notificationObject = ui::Widget(*tile.dot).At(ui::kTopRight, {-22, -22}).Scaled(0.85f);

  handler.img_selectionImage = tile.frame->object();
  AddSelectionTick(tile);
  handler.img_unlockedShowUse = ui::Chip(tile, "Use", Localized("shop.use"), ui::kBlue)
                                    .Sized({124, 44})
                                    .At(ui::kBottomRight, {-74, 33});
  AddPrice(tile, handler);
  AddBlip(tile, handler);
  handler.uiMakeoverConfettiParticles = AddTileConfetti(tile);

  tile.OnClick(handler, &PageItemHandler::OnButtonClickedInvoker);
  // A press raises this event instead of redrawing its own tile, so the pressed tile depends on it
  // too, as does the tile that was selected before and must lose its frame.
  core::Listen(tile, Events().OnShopRefresh)
      .OnRaiseInt.Add(handler, &PageItemHandler::EnableSelection);
  Values().mainScore.MyValueChanged.Add(handler, &PageItemHandler::EnableSelection);
}

}  // namespace

Template PageTemplate(std::function<void(PageManager&)> wire) {
  return {"Page", [wire = std::move(wire)](Object& page) {
            // The page is switched off before anything is added, so the manager's OnEnable, which
            // shows or hides the buttons, waits until `wire` has run.
            ui::RectOf(page.SetActive(false)).Stretch();
            auto& rules = page.Add<ui::Layout>().EditRules();
            rules.kind = ui::LayoutRules::Kind::Grid;
            rules.columns = kColumns;
            rules.cellSize = kTileSize;
            rules.spacing = Vec2(kGap);
            rules.alignment = ui::kTop;
            // All twelve tiles are made whatever the number of products; PageHandler later hides
            // those that are left over.
            for (int k = 0; k < kColumns * kRows; ++k) {
              AddTile(page);
            }
            page.Add<PageHandler>();
            wire(page.Add<PageManager>());
          }};
}

void FitTilesToCount(Object& page, std::size_t count) {
  // The limit is 3 x 2 = 6: a page of 6 products gets the larger tiles, while one of 7 keeps the
  // four columns set by the template. `cmp_greater` compares the unsigned count with the signed
  // limit by value.
  if (std::cmp_greater(count, kFewTiles.x * kFewTiles.y)) return;
  auto& rules = page.GetComponent<ui::Layout>()->EditRules();
  rules.columns = kFewTiles.x;
  rules.cellSize = TileSizeFor(count);
}

Vec2 TileSizeFor(std::size_t count) {
  if (std::cmp_greater(count, kFewTiles.x * kFewTiles.y)) return kTileSize;
  // This gives (936 + 16) / 3 - 16, about 301 wide, and (620 + 16) / 2 - 16 = 302 high, so the
  // larger tiles are nearly square.
  return (kPageSize + kGap) / Vec2(kFewTiles) - kGap;
}

Template PageTabTemplate() {
  return {"PageTab", [](Object& root) {
            const Vec2 size(300, 100);
            ui::RectOf(root).SetSize(size);
            // The label starts out empty: PageTabsHandler sets the name and the index once it has
            // made the tab.
            const auto button = ui::TextButton(root, "Tab", "").Centered(size);
            button.label->format.size = 42;
            auto& tab = root.Add<PageTabBTN>();
            tab.myImg = button.face;
            tab.pageTabName = button.label;
            tab.selectedColor = ui::kBlue;
            tab.notSelectedColor = ui::kSlate;
            button.OnClick(tab, &PageTabBTN::TabClicked);
          }};
}

}  // namespace dorvent::shop
