#include "shop/knives/views/shop_screen.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "screens/makeover/menu_tabs.h"
#include "shop/knives/items/item_stores.h"
#include "shop/knives/knife_shop.h"
#include "shop/knives/views/page_manager.h"
#include "shop/knives/views/page_tabs_handler.h"
#include "shop/knives/views/page_templates.h"
#include "shop/knives/views/shop_entrance.h"
#include "shop/knives/views/shop_manager.h"

namespace dorvent::shop {
namespace {

const Vec2 kCardSize{1000, 888};
const Vec2 kButtonSize{460, 130};
constexpr float kCardMargin = 24;
constexpr float kTabSpacer = 106;

/// Fills what the card leaves of the screen, whatever its shape.
void AddStage(ShopScreen& screen, float bottom) {
  const auto stage = ui::Node(*screen.root, "Stage").Stretched({0, 156, 0, bottom + 120});
  const auto rays = ui::Rays(stage, 100, kWhite.WithAlpha(0.1f));
  const auto halo = ui::Box(stage, "Halo", kWhite.WithAlpha(0.13f), ui::kRound);
  ui::Box(halo, "Core", kWhite.WithAlpha(0.13f), ui::kRound).Spanning(Vec2(0.15f), Vec2(0.85f));
  ui::Sparkles(halo);
  const auto preview = ui::ModelPreview(stage, "Preview", "", {45, 90, 0});
  preview->sway = 50;
  ui::FitToSize(stage.rect(), [rays, halo, preview](Vec2 size) {
    const float side = std::min(size.y, 720.0f);
    rays.Sized(Vec2(side * 2.3f));
    halo.Sized(Vec2(side * 0.92f));
    preview.Sized(Vec2(side * 1.12f));
  });
  screen.preview = preview;
  screen.caption = ui::Label(stage, "Name", "", 56).Across(ui::kBottom, -20, 70, 100);
}

void AddPages(Object& card, ShopManager& manager, KnifeShop& shop) {
  manager.pageHolder =
      ui::Node(card, "Pages").Centered(kPageSize).At(ui::kTop, {0, -74 - kPageSize.y / 2});
  const auto row = ui::Row(card, "Buttons", 16).Across(ui::kBottom, 108, kButtonSize.y, 32);
  const auto roulette =
      ui::TextButton(row, "RandomUnlock", Localized("shop.random"), ui::kGreen).Sized(kButtonSize);
  const auto extraMoney = ui::Node(row, "ExtraMoney").Centered(kButtonSize);
  const auto hint = ui::Paragraph(row, "Hint", Localized("shop.earn"), 42).Sized({880, 120});
  manager.extraMoneyHolder = extraMoney;

  manager.page = PageTemplate([=, &shop](PageManager& page) {
    page.btn_BuyOnThisPage = roulette;
    page.btn_GetExtraMoneyRW = extraMoney;
    page.hint = hint;
    // Every page hears the button, but only the open one can spin.
    roulette.OnClick(page, &PageManager::RandomUnlockOneItem);
    page.onRandomUnlocked.Add(shop, [&shop](const IProduct& prize) {
      shop.store().AddToUnlcked(prize);
      shop.CheckBuyables();
      Events().OnTriggerSave.RaiseEmpty();
    });
  });
}

}  // namespace

ShopScreen BuildShopScreen(GameScene& scene, KnifeShop& shop) {
  ShopScreen screen;
  Object& root = ui::ScreenCanvas(scene.menu, "KnifeShop", gameplay::order::kPage).Hidden();
  screen.root = root;
  shop.sm = root.Add<ShopManager>();

  const float floor = screens::MenuBottomClearance() + kCardMargin;
  ui::Backdrop(root);
  AddStage(screen, floor + kCardSize.y);
  ui::Label(root, "Title", Localized("shop.title"), 84)
      .Aligned(TextAlign::Left)
      .Pivot(ui::kMiddleLeft)
      .Sized({400, 110})
      .At(ui::kTopLeft, {screens::FindTab(screens::MenuTab::Knives) ? 48 : 176, -112});

  const auto card =
      ui::Panel(root, "Card").Sized(kCardSize).At(ui::kBottom, {0, floor + kCardSize.y / 2});
  AddPages(card, *shop.sm, shop);
  screen.tabs = ui::Node(card, "PageTabs").Across(ui::kTop, 0, 100).Add<PageTabsHandler>();
  screen.tabs->pagesHolder = shop.sm->pageHolder;
  screen.tabs->pageTab = PageTabTemplate();
  screen.tabs->spacer = kTabSpacer;

  AddShopEntrance(scene, root, shop);
  core::Listen(shop.object(), Events().OnShopRefresh)
      .OnRaiseInt.Add(shop, &KnifeShop::CheckBuyables);
  Values().mainScore.MyValueChanged.Add(shop, &KnifeShop::CheckBuyables);
  return screen;
}

}  // namespace dorvent::shop
