/*
 * Adds a side page of up to six chests, provided that coins are on in the remote settings and the
 * scene already has a ShopData. A ShopPageItemHandler on each tile picks and pays the prize, while
 * the callbacks attached here show it and, for an item, store it. All chests draw from one list of
 * prizes, held by the page's ChestPageManager, and spend the same count of keys, which also drives
 * the counter and the badge's dot.
 */
#include "shop/chests/build_chest_page.h"

#include "core/config/remote_configuration.h"
#include "core/displays/write_ui_scriptable.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "shop/chests/chest_page_manager.h"
#include "shop/chests/shop_page_item_handler.h"
#include "shop/knives/items/knife_catalogue.h"
#include "shop/knives/shop_data.h"
#include "shop/knives/views/element_sizing.h"
#include "shop/knives/views/page_handler.h"
#include "shop/knives/views/page_manager.h"
#include "shop/knives/views/side_page.h"

namespace dorvent::shop {
namespace {

constexpr std::size_t kChestCount = 6;

ui::Sprite ChestPicture() {
  return ui::ModelPicture{"targets/chest", {-15, 25, 0}};
}

void AddChest(Object& grid, const PageScriptableObject& prizes, ShopData& shop) {
  const auto tile = ui::Tile(grid, fmt::format("Chest{}", grid.childCount()), ChestPicture());
  auto& chest = tile.Add<ShopPageItemHandler>();
  chest.img_icon = tile.icon;
  chest.spr_ChestIconClosed = ChestPicture();
  chest.rewardsMoney = "💰";
  chest.randomMoneyValue = {250, 500, 750, 1500};
  // Kept by address, because the list is still growing while the chests are added and each chest
  // must draw from the finished one.
  chest.chestPageItems = &prizes;
  tile.OnClick(chest, &ShopPageItemHandler::OnButtonClickedInvoker);

  // The tile is captured by value, since both callbacks below run long after this function has
  // returned.
  const auto reveal = [tile](const ui::Words& caption) {
    ui::Chip(tile, "Prize", caption, ui::kGreen).Sized({300, 64}).At(ui::kBottom, {0, 44});
    TweenScale(tile.icon->object().SetLocalScale(0.3f), 1, 0.4f).SetEase(Ease::OutBack);
    ui::Confetti(tile);
  };
  chest.onMoneyWon.Add(chest, [reveal](int coins) {
    reveal("+" + ui::WithThousands(coins));
    core::RequestSound("coins");
  });
  chest.onItemWon.Add(chest, [reveal, &shop](ShopItem& prize) {
    // The handler has already marked the prize as unlocked. It is stored before the refresh is
    // raised, so that whatever redraws can find it in the store.
    shop.store().AddToUnlcked(prize);
    Events().OnShopRefresh.RaiseInt(prize.ID);
    reveal(Localized("shop.new_knife"));
    core::RequestSound("unlock");
  });
}

void FillPage(Object& page) {
  const auto panel = ui::Panel(page, "Panel").At({0, -50});
  const auto keys = ui::Counter(panel, "Keys", "🔑").At(ui::kTop, {0, -80});
  keys.label->object().Add<core::WriteUIScriptable>(*keys.label, Values().currencyKeys);
  ui::Paragraph(panel, "Hint", Localized("shop.chests.hint"), 42).Across(ui::kBottom, 84, 120, 50);

  const auto grid = ui::Grid(panel, "Chests", 2, {400, 320}).Stretched({0, 130, 0, 140});
  // ChestPageManager looks both of these up on its own object when it starts, so they belong on
  // this grid.
  grid.Add<PageHandler>();
  grid.Add<PageManager>();
  auto& manager = grid.Add<ChestPageManager>();
  manager.pageSetup = panel.Add<ProceduralElementsController>();
  manager.pageSetup->proceduralImages = {panel.rect()};

  // The shop's own items, so that a prize is there at once.
  ShopData& shop = Require<ShopData>();
  for (const ShopItemPtr& authored : Shared<KnifeCatalogue>().Page("rewards").myItems) {
    const ShopItemPtr prize = shop.GetItemByInitialId(authored->ID);
    // Rewards that the shop doesn't have are passed over and take no place: of eight authored with
    // the second unknown, the first and the third to the seventh get chests.
    if (!prize || manager.chestPage.myItems.size() == kChestCount) continue;
    // A prize and its chest are added together, which keeps the number of tiles equal to the
    // number of products that ChestPageManager hands to the PageHandler.
    manager.chestPage.myItems.push_back(prize);
    AddChest(grid, manager.chestPage, shop);
  }
}

}  // namespace

void BuildChestPage(GameScene& scene) {
  if (!Remote().RemoteSettings.useCoins || !Find<ShopData>()) return;
  const auto badge =
      AddSidePage(scene, "Chests", ChestPicture(), Localized("shop.chests"), FillPage);
  const auto showDot = [dot = badge.dot] { dot->SetActive(Values().currencyKeys.Value > 0); };
  Values().currencyKeys.MyValueChanged.Add(badge.dot, showDot);
  // Sets the dot from the keys held when the game is initialized, without waiting for the count to
  // change.
  core::Listen(badge, Events().OnGameInitialized).OnRaiseEmpty.Add(badge.dot, showDot);
}

}  // namespace dorvent::shop
