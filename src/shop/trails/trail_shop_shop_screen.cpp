/*
 * Fills the shop page with tiles, shows a knife with its trail in a preview and passes clicks on
 * to its subscribers. Tiles are made by SetItems and destroyed when the page is hidden, so each
 * opening has to supply them again. The knife must be in the preview before SetTrailEnabled, which
 * only reaches trails already beneath `knifeParent`.
 */
#include "shop/trails/trail_shop_shop_screen.h"

#include <algorithm>

#include "core/animation_views/animation_sequence_controller.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/objects/hierarchy.h"
#include "engine/ui/model_view.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "screens/adverts/rv_button_view.h"
#include "screens/makeover/menu_tabs.h"
#include "shop/coins/screenspace_currency_controller.h"
#include "shop/extra_money/get_extra_money_rw.h"
#include "shop/trails/trail_catalogue.h"
#include "shop/trails/trail_item_view.h"
#include "shop/trails/trail_view.h"

namespace dorvent::shop {
namespace {

constexpr float kMadeOverBindDelay = 0.1f;

}  // namespace

void TrailShopShopScreen::Show(bool show) {
  object().SetActive(show);
  if (!show) {
    ClearItems();
    return;
  }
  // Input stays blocked until the opening animation has ended.
  BlockInput(true);
  animationSequenceController->Play(true).Then(this, [this] { BlockInput(false); });
}

void TrailShopShopScreen::SetKnife(const Template& knife) {
  // Immediate, so that the old knife and its trails are gone before the new one is added and
  // trails are looked up beneath this parent.
  core::DestroyChildrenImmediate(*knifeParent);
  AddTrails(Instantiate(knife, knifeParent.get()));
  preview->Reframe();
}

void TrailShopShopScreen::SetItems(const TrailItems& items) {
  ClearItems();
  const bool madeOver = core::IsUIMakeoverActive();
  for (const TrailItemPtr& item : items) {
    const auto tile =
        Instantiate(TrailItemViewPrefab(), content.get()).GetComponent<TrailItemView>();
    // Captures copies of the tile and the item, as in the made-over look it runs after the loop
    // has moved on.
    const auto bind = [this, tile, item] {
      tile->Click.Add(this, &TrailShopShopScreen::OnItemClicked);
      tile->SetModel(item);
    };
    if (madeOver) {
      DelayedCall(tile, kMadeOverBindDelay, bind);
      // The binding comes later, but the tab mark below needs the flag now.
      item->RefreshPurchasable();
    } else {
      bind();
    }
  }
  if (!madeOver) return;
  screens::SetTabMark(screens::MenuTab::Trails,
                      std::ranges::any_of(items, &TrailItemModel::IsPurchasable));
}

void TrailShopShopScreen::SetTrailEnabled(int id) {
  EnableTrailUnder(*knifeParent, id);
  const auto& designs = Shared<TrailCatalogue>().designs();
  caption->SetText(designs.contains(id) ? Localized(designs.at(id).name) : ui::Words());
}

void TrailShopShopScreen::PlayCoinsAnimation() {
  auto& flight = *ScreenspaceCurrencyController::Instance();
  const Vec3 start(ui::ScreenPointOf(rvButton->object()), 0);
  if (core::IsUIMakeoverActive()) {
    flight.Play(kVideoFlyingCoins, start, false);
  } else {
    const Vec3 end(ui::ScreenPointOf(*coinEndPosition), 0);
    flight.Play(kVideoFlyingCoins, flight.coinSprite, start, end);
  }
}

void TrailShopShopScreen::OnEnable() {
  preview->subject->SetActive(true);
}

void TrailShopShopScreen::OnDisable() {
  // At teardown the preview or its subject may be gone before this page is.
  if (preview && preview->subject) preview->subject->SetActive(false);
}

void TrailShopShopScreen::ClearItems() {
  for (Object* tile : content->children()) {
    tile->SetActive(false).Destroy();
  }
}

}  // namespace dorvent::shop
