/*
 * Keeps a tile's look in step with its product and carries out presses on it. EnableSelection
 * works out the look afresh from the product's state, so repeated calls do no harm, and it does
 * nothing until SetConsumable has supplied a product. A press buys or selects, then plays its
 * answer, then raises the shop's refresh event, which has listening tiles redraw themselves. Shown
 * tiles and DrawIconAhead share one price rule, so both choose the same icon margins.
 */
#include "shop/knives/views/page_item_handler.h"

#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "core/values/value_asset.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "services/shop_services.h"
#include "shop/knives/views/page_manager.h"
#include "shop/knives/views/page_templates.h"

namespace dorvent::shop {
namespace {

constexpr float kAnswerSeconds = 0.4f;
const ui::Margins kIconAlone{12, 12, 12, 12};
const ui::Margins kIconAbovePrice{12, 6, 12, 42};

// The product's own sprite takes precedence; without one, its picture is wrapped in a new sprite.
ui::Sprite IconOf(const IProduct& product) {
  const ui::Sprite& sprite = product.MyIconSprite();
  return sprite ? sprite : ui::Sprite(product.myIcon());
}

/// `extraMoney` is whether the page offers coins for a video.
bool ShowsPriceOf(const IProduct& product, bool extraMoney) {
  return !product.Unlocked() && product.myPrice() > 0 &&
         product.MyUnlockedType() == UnlockType::CurrencyUnlock && extraMoney;
}

}  // namespace

void PageItemHandler::SetConsumable(ProductPtr product) {
  myProduct = std::move(product);
  // A null product is stored as well: the tile keeps its last look but ignores presses from then
  // on.
  if (!myProduct) return;
  object().SetName(fmt::format("Item{}", myProduct->item_ID()));
  EnableSelection();
}

void PageItemHandler::EnableSelection() {
  if (!myProduct) return;
  const bool owned = myProduct->Unlocked();
  const core::IntValue* selectedItem = myProduct->SelectedItem();
  // A product that is not owned never counts as selected, even if its ID is the stored value, so
  // it is drawn as locked.
  const bool selected = owned && selectedItem && selectedItem->Value == myProduct->item_ID();
  const bool madeOver = core::IsUIMakeoverActive();
  const bool marked = madeOver && IsAffordable(*myProduct);

  img_selectionImage->SetActive(selected);
  img_unlockedShowUse->SetActive(owned && !selected);
  img_background->color = selected ? selectedItemColor : owned ? normalItemColor : lockedItemColor;
  // The lock gives way to the affordable mark, which appears only in the made-over look.
  img_Lockedicon->SetActive(!owned && !marked);
  img_buyable->SetActive(marked);
  SetNotificationMark(marked);

  const int price = myProduct->myPrice();
  img_lockedShowPrice->SetActive(ShowsPrice());
  img_icon->rect().Stretch(ShowsPrice() ? kIconAbovePrice : kIconAlone);
  txt_price->SetText(madeOver ? ui::WithThousands(price)
                              : ui::WithCoin("$ " + ui::WithThousands(price)));
  RefreshVisual();
}

void PageItemHandler::OnButtonClickedInvoker() {
  if (!myProduct) return;
  // This must be read before the purchase: afterwards a product bought by this press looks the
  // same as one owned all along, and AnswerPress has to tell them apart.
  const bool wasOwned = myProduct->Unlocked();
  // A currency product goes through Buy whether it is owned or not. Other kinds react only once
  // owned, so a press on a locked one changes nothing and gets the denied answer.
  if (myProduct->MyUnlockedType() == UnlockType::CurrencyUnlock) {
    myProduct->Buy();
  } else if (wasOwned) {
    myProduct->Unlock();
  }
  AnswerPress(wasOwned);
  Events().OnShopRefresh.RaiseInt(myProduct->SelectedItem()->Value);
}

void PageItemHandler::OnboardingUnlock() {
  if (!myProduct) return;
  myProduct->Unlock();
  EnableSelection();
}

void PageItemHandler::CustomUnlock() {
  if (!myProduct) return;
  myProduct->SetUnlocked(true);
  myProduct->myOnClickedAction().Invoke();
  EnableSelection();
}

void PageItemHandler::PlayConfetti() {
  uiMakeoverConfettiParticles->object().SetActive(true);
  uiMakeoverConfettiParticles->Play();
}

void PageItemHandler::SetNotificationMark(bool active) {
  notificationObject->SetActive(active);
}

void PageItemHandler::RefreshVisual() {
  if (!myProduct) return;
  img_icon->sprite = IconOf(*myProduct);
  img_icon->silhouette = !myProduct->Unlocked() && !IsAffordable(*myProduct);
  img_icon->color = img_icon->silhouette ? ui::kSlate : kWhite;
}

void PageItemHandler::DrawIconAhead(const IProduct& product, std::size_t count, bool extraMoney) {
  const ui::Margins margins = ShowsPriceOf(product, extraMoney) ? kIconAbovePrice : kIconAlone;
  // A tile of a full page is 222 x 196. Without a price, 12 comes off each side, leaving 198 x
  // 172, so the picture is drawn at 172, the shorter side.
  const Vec2 icon = margins.Inside({{}, TileSizeFor(count)}).size();
  // While a level is played, frames are kept short.
  ui::DrawAhead(IconOf(product), std::min(icon.x, icon.y),
                [] { return !Values().gameStarted.Value; });
}

bool PageItemHandler::ShowsPrice() const {
  const auto pgm = object().GetComponentInParent<PageManager>();
  return ShowsPriceOf(*myProduct, pgm && pgm->extraMoneyRW());
}

void PageItemHandler::AnswerPress(bool wasOwned) {
  Object& icon = img_icon->object();
  // Without this, a quick second press would start its punch from a half-turned or half-scaled
  // icon, which could then settle away from its rest pose.
  CompleteTweens(icon);
  if (!myProduct->Unlocked()) {
    core::RequestSound("denied");
    PunchRotation(icon, {0, 0, 14}, kAnswerSeconds);
    return;
  }
  PunchScale(icon, Vec3(wasOwned ? 0.15f : 0.5f), kAnswerSeconds, {.vibrato = 4});
  // From here on the product became owned through this very press; selecting an owned one gets
  // just the smaller punch.
  if (wasOwned) return;

  core::RequestSound("purchase");
  if (!core::IsUIMakeoverActive()) return;
  PlayConfetti();
  if (const auto trails = Find<services::TrailShopService>()) trails->CheckBuyables();
}

}  // namespace dorvent::shop
