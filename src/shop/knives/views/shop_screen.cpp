/*
 * Assembles the knife shop's screen: a common page frame, a holder for the page views, a row with
 * the roulette button, the video slot and a hint, and the page tabs. The row's parts are built
 * once, and the template's setup callback hands the same ones to each page view. A roulette award
 * travels from the page that spun to the shop's store, then to a save. Shop refreshes and changes
 * of the main score both lead back to CheckBuyables.
 */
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
#include "shop/page/shop_page.h"

namespace dorvent::shop {
namespace {

constexpr float kTabSpacer = 106;

void AddPages(Object& card, Object& row, ShopManager& manager, KnifeShop& shop) {
  // The holder is placed by its middle, so half its height goes on top of the 74 that it keeps
  // clear below the card's top edge.
  manager.pageHolder =
      ui::Node(card, "Pages").Centered(kPageSize).At(ui::kTop, {0, -74 - kPageSize.y / 2});
  const auto roulette = ui::TextButton(row, "RandomUnlock", Localized("shop.random"), ui::kGreen)
                            .Sized(kShopButtonSize);
  const auto extraMoney = ui::Node(row, "ExtraMoney").Centered(kShopButtonSize);
  const auto hint = ui::Paragraph(row, "Hint", Localized("shop.earn"), 42).Sized({880, 120});
  manager.extraMoneyHolder = extraMoney;

  // Runs when a page view is made, after this function has returned. Hence the handles are
  // captured by value, while the shop is held by reference and must outlive the pages.
  manager.page = PageTemplate([=, &shop](PageManager& page) {
    page.btn_BuyOnThisPage = roulette;
    page.btn_GetExtraMoneyRW = extraMoney;
    page.hint = hint;
    // Every page hears the button, but only the open one can spin.
    roulette.OnClick(page, &PageManager::RandomUnlockOneItem);
    page.onRandomUnlocked.Add(shop, [&shop](const IProduct& prize) {
      // The prize goes into the store first, so that the check and the save after it both find it
      // there.
      shop.store().AddToUnlcked(prize);
      shop.CheckBuyables();
      Events().OnTriggerSave.RaiseEmpty();
    });
  });
}

}  // namespace

ShopScreen BuildShopScreen(GameScene& scene, KnifeShop& shop) {
  const ShopPage page =
      BuildShopPage(scene, "KnifeShop", Localized("shop.title"), screens::MenuTab::Knives);
  ShopScreen screen{.root = page.root, .preview = page.preview, .caption = page.caption};
  // AddPages dereferences this handle, and the tabs below read the pageHolder that AddPages sets,
  // so these steps must keep their order.
  shop.sm = page.root.Add<ShopManager>();

  AddPages(page.card, page.buttons, *shop.sm, shop);
  screen.tabs = ui::Node(page.card, "PageTabs").Across(ui::kTop, 0, 100).Add<PageTabsHandler>();
  screen.tabs->pagesHolder = shop.sm->pageHolder;
  screen.tabs->pageTab = PageTabTemplate();
  screen.tabs->spacer = kTabSpacer;

  AddShopEntrance(scene, page.root, shop);
  core::Listen(shop.object(), Events().OnShopRefresh)
      .OnRaiseInt.Add(shop, &KnifeShop::CheckBuyables);
  Values().mainScore.MyValueChanged.Add(shop, &KnifeShop::CheckBuyables);
  return screen;
}

}  // namespace dorvent::shop
