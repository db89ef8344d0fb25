/*
 * Connects the shop's screen to the menu by a tab if BindTab succeeds, and otherwise by a badge
 * and a close button. Both ways go through SetOpen, which switches the screen and reports the
 * change to tracking. `shopButton` is set here only for the badge, and OpenKnifeShop chooses its
 * way by that handle, so AddShopEntrance has to run first.
 */
#include "shop/knives/views/shop_entrance.h"

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/ui/kit.h"
#include "screens/analytics/tracking_in_game_events.h"
#include "screens/makeover/menu_tabs.h"
#include "screens/promo/promo_helper.h"
#include "shop/knives/items/knife_catalogue.h"
#include "shop/knives/knife_shop.h"
#include "shop/page/shop_page.h"

namespace dorvent::shop {

using screens::MenuTab;

namespace {

void SetOpen(Object& screen, bool open) {
  // Only real changes are reported; opening a screen that is already open would otherwise be
  // tracked as another visit.
  if (screen.activeSelf() == open) return;
  screen.SetActive(open);
  const auto tracking = screens::TrackingInGameEvents::Instance();
  if (!tracking) return;
  if (open) {
    tracking->OpenShop();
  } else {
    tracking->CloseShop();
  }
}

void AddBadge(GameScene& scene, Object& screen, KnifeShop& shop) {
  const ui::ModelPicture icon{"knives/chef", kKnifeIconAngles};
  const auto badge = ui::Badge(scene.leftBadges, "KnifeShopButton", icon, Localized("shop.title"));
  shop.shopButton = badge.Hidden();
  // Only the made-over look marks what can be bought.
  shop.onBuyablesChecked.Add(badge.dot, [dot = badge.dot](bool any) {
    dot->SetActive(any && core::IsUIMakeoverActive());
  });
  badge.OnClick(screen, [&screen] {
    SetOpen(screen, true);
    core::RequestSound("whoosh_ui");
    screens::PromoHelper::Hide();
  });
  AddShopCloseButton(screen, "CloseShop").OnClick(screen, [&screen] {
    SetOpen(screen, false);
    screens::PromoHelper::Show();
  });
}

}  // namespace

void AddShopEntrance(GameScene& scene, Object& screen, KnifeShop& shop) {
  // Both lambdas hold the screen by reference, so it must outlive the tab that they are bound to.
  const auto open = [&screen] { SetOpen(screen, true); };
  const auto close = [&screen] { SetOpen(screen, false); };
  if (screens::BindTab(MenuTab::Knives, screen, open, close)) {
    shop.onBuyablesChecked.Add([](bool any) { screens::SetTabMark(MenuTab::Knives, any); });
  } else {
    AddBadge(scene, screen, shop);
  }
}

void OpenKnifeShop(const KnifeShop& shop) {
  if (shop.shopButton) {
    // Clicking the badge runs its whole handler, so the sound and the hiding of the promo come
    // along with the opening.
    shop.shopButton->GetComponent<ui::Button>()->Click();
  } else {
    screens::OpenTab(MenuTab::Knives);
  }
}

}  // namespace dorvent::shop
