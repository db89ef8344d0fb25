/*
 * Takes the bundle's popup or page from filling to sale. Prepare looks up the product, builds the
 * view on first use and picks the prizes; canShowOffer then tells both ways of showing whether
 * they may open it. Show also clears the menu around the offer, while ShowFullPageOffer opens the
 * page alone. Declining, the end of the window and a completed purchase each hide the view and let
 * a waiting level end go on. From the click on purchase until the store answers,
 * _isClickedPurchase keeps the page from being declined.
 */
#include "shop/offer/iap_prompt_offer_page_controller.h"

#include "core/config/advert_configs.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"
#include "services/pet_service.h"
#include "shop/coins/screenspace_currency_controller.h"
#include "shop/knives/shop_data.h"
#include "shop/offer/iap_prompt_offer_item_handler.h"
#include "shop/offer/iap_prompt_offer_manager.h"
#include "shop/offer/iap_prompt_offer_prize_handler.h"
#include "shop/trails/trail_shop_controller.h"

namespace dorvent::shop {
namespace {

using corvane::ProductInfo;
using screens::UIMakeoverManager;

// Counts from zero, so this is the second page.
constexpr std::size_t kPrizePage = 1;
constexpr float kNoThanksDelay = 3;
constexpr float kNoThanksGrowth = 1;
constexpr int kMadeOverFlyingCoins = 10;
constexpr int kClassicFlyingCoins = 20;

IAPPromptOfferManager& Manager() {
  return *IAPPromptOfferManager::Instance();
}

void LogToSdk(std::string_view line) {
  Corvane::LogDebug("IAP", "NoAdsButton", line);
}

// This only writes to the log, and Prepare goes on whatever the status. The first match wins: an
// unavailable product that has a transaction is reported as "Missing", not "Owned".
void WarnUnlessAvailable(const ProductInfo& product) {
  const char* status = nullptr;
  if (!Corvane::IsValidProductId(product.productId)) {
    status = "BadID";
  } else if (!product.available) {
    status = "Missing";
  } else if (!product.transactionId.empty()) {
    status = "Owned";
  }
  if (status) LogWarning("The status of {} is {}", product.productId, status);
}

/// The classic menu's things that the offer would collide with.
void ShowClassicExtras(bool show) {
  if (show) {
    UIMakeoverManager::ShowFeaturesUI(
        {.wheelOfFortune = true, .avatar = true, .communityEvents = true});
    screens::PromoHelper::Show();
  } else {
    UIMakeoverManager::HideFeaturesUI(
        {.longTermAchievements = true, .promptOffer = true, .itemCollection = true});
    screens::PromoHelper::Hide();
  }
  if (const auto pets = Find<services::PetService>()) pets->CloseAvatarButton(show);
}

}  // namespace

void IAPPromptOfferPageController::Prepare() {
  const std::optional<ProductInfo> product = Corvane::GetProduct(kBundleProductId);
  if (!product) {
    Log("There is no iap product");
    canShowOffer = false;
    return;
  }
  WarnUnlessAvailable(*product);
  // The view is built once. Later calls find the handle set and only refresh the prices and
  // prizes.
  if (!itemHandler_) itemHandler_ = Instantiate(view).GetComponent<IAPPromptOfferItemHandler>();
  itemHandler_->ShowPrices(*product, IAPPromptOfferManager::Config().DiscountAmount);
  PrepareItems();
}

void IAPPromptOfferPageController::Show() {
  if (!canShowOffer) return;
  Open();
  OnShow();
}

void IAPPromptOfferPageController::ShowFullPageOffer() {
  if (canShowOffer) {
    Open();
  } else {
    // The manager has already stored the caller's callback, so without this the end of the level
    // would wait for a page that never opened.
    Manager().OnPageClosed();
  }
}

void IAPPromptOfferPageController::OnClickNoThanks() {
  if (_isClickedPurchase) return;
  Hide();
  // After a win the page was opened without OnShow, so there is no menu to bring back. On the
  // menu, Open has cleared the force flag, so ShowBadge puts the badge up for the rest of the
  // window, and does nothing if the window has ended.
  if (!Manager().isOfferShowing()) {
    OnClose();
    Manager().ShowBadge(true);
  }
  Manager().OnPageClosed();
}

void IAPPromptOfferPageController::PurchaseOffer() {
  // Sets the flag and reads its old value in one step, so a second tap does not start a second
  // purchase. The store's answer for this bundle clears it.
  if (std::exchange(_isClickedPurchase, true)) return;
  LogToSdk("Purchasing IAP Offer...");
  Corvane::Purchase(kBundleProductId, this);
  Corvane::TrackNoAdsClick();
}

void IAPPromptOfferPageController::OnPurchaseComplete(const ProductInfo& productInfo) {
  if (productInfo.productId != kBundleProductId) return;
  _isClickedPurchase = false;
  LogToSdk("Offer purchased!");

  using Prizes = IAPPromptOfferPrizeHandler;
  // These are the items chosen at the last Prepare, so the player gets what the offer showed.
  // Either is null if nothing of its kind was locked.
  if (selectedShopItem) Prizes::ClaimSkinWithId(selectedShopItem->ID);
  if (selectedTrailItem) Prizes::ClaimTrailWithId(selectedTrailItem->id);
  Prizes::ClaimCoinsAnimated(IAPPromptOfferManager::Config().RewardCashAmount);
  core::RequestSound("purchase");
  // Comes before Hide, while the coin slot that the flight starts from is still on display.
  FlyCoins();

  Hide();
  // The badge has to go before the cooldown starts: ShowBadge acts only within an active window,
  // and StartCooldown ends it.
  Manager().ShowBadge(false);
  Manager().StartCooldown();
  Corvane::UnregisterPurchaseDelegate(*this);
  OnClose();
  Manager().OnPageClosed();
}

void IAPPromptOfferPageController::OnPurchaseFailure(std::string_view reason,
                                                     const ProductInfo& productInfo) {
  // One that names no product may well be ours, and must not leave the page unclosable.
  if (productInfo.productId != kBundleProductId && !productInfo.productId.empty()) return;
  _isClickedPurchase = false;
  LogWarning(
      "Error while purchasing IAP Offer. Bundle id provided: {}, Transaction id: {}, reason: {}",
      productInfo.productId, productInfo.transactionId, reason);
  if (reason != corvane::kUserCancelled) core::RequestSound("denied");
}

void IAPPromptOfferPageController::OnInitializeSuccess() {
  LogToSdk("The store is ready.");
}

void IAPPromptOfferPageController::OnInitializeFailure(std::string_view reason) {
  LogWarning("Error while initializing store: {}", reason);
}

void IAPPromptOfferPageController::PrepareItems() {
  // Chosen afresh, since the player may have come by either since the offer was last open.
  selectedShopItem = nullptr;
  selectedTrailItem = nullptr;
  // Neither loop stops at a match, so the last locked item wins. If the second and fourth of five
  // knives are locked, the fourth is chosen.
  for (const ShopItemPtr& knife : Require<ShopData>().Pages().at(kPrizePage).myItems) {
    if (!knife->unlocked) selectedShopItem = knife;
  }
  for (const TrailItemPtr& trail : Require<TrailShopController>().GetItems()) {
    if (trail->IsLocked()) selectedTrailItem = trail;
  }

  IAPPromptOfferItemController& bigItem = *itemHandler_->bigItemController;
  // A knife takes the big slot if one is left. Otherwise the trail does, and it appears in the
  // third small slot as well.
  if (selectedShopItem) {
    bigItem.PrepareKnife(selectedShopItem->MyIconSprite());
  } else if (selectedTrailItem) {
    bigItem.PrepareTrail(selectedTrailItem->icon);
  } else {
    // Coins and the end to adverts are not offered on their own. Nothing sets this flag back to
    // true, so the offer stays shut for this controller.
    canShowOffer = false;
  }

  const auto& slots = itemHandler_->smallItemsList;
  // The view has to supply at least three small slots, in this order.
  slots[0]->PrepareNoAds();
  slots[1]->PrepareCoin(IAPPromptOfferManager::Config().RewardCashAmount);
  if (selectedTrailItem) {
    slots[2]->PrepareTrail(selectedTrailItem->icon);
  } else {
    slots[2]->DisableItem();
  }
}

void IAPPromptOfferPageController::Open() {
  itemHandler_->object().SetActive(true);
  core::RequestSound("unlock");
  StartTimer();
  // From here on the offer counts as opened in this window, so the manager turns to the badge
  // instead of opening it again.
  IAPPromptOfferManager::SetOfferForceShowNeed(false);

  ui::Button& noThanks = *itemHandler_->noThanksButton;
  // A tween or delayed call may be left from an earlier opening. If the offer had closed after two
  // seconds and opened again at once, the old call would bring the button back after one second
  // instead of three.
  KillTweens(noThanks.object());
  noThanks.object().SetLocalScale(0);
  noThanks.SetEnabled(false);
  noThanksDelay_.Kill();
  noThanksDelay_ = DelayedCall(noThanks, kNoThanksDelay, [&noThanks] {
    TweenScale(noThanks.object(), 1.0f, kNoThanksGrowth).SetUnscaled();
    // Enabled as the growth starts, so the button takes clicks before it has reached full size.
    noThanks.SetEnabled(true);
  });
}

void IAPPromptOfferPageController::StartTimer() {
  _timerCoroutine.Stop();
  // The end of the window counts as declining. During a purchase that is ignored, so the page
  // stays open for the store's answer.
  _timerCoroutine = StartRoutine(CountDown(
      Manager().window(),
      [this](const std::string& left) { itemHandler_->timerText->SetText(left); },
      [this] { OnClickNoThanks(); }));
}

void IAPPromptOfferPageController::Hide() {
  itemHandler_->object().SetActive(false);
  _timerCoroutine.Stop();
}

void IAPPromptOfferPageController::FlyCoins() const {
  const auto& slots = itemHandler_->smallItemsList;
  const auto coins = std::ranges::find_if(slots, [](const auto& slot) { return slot->IsCoin(); });
  // Without a coin slot there is no flight, but the coins themselves have already been claimed by
  // then.
  if (coins == slots.end()) return;

  auto& flight = *ScreenspaceCurrencyController::Instance();
  const Vec3 start(ui::ScreenPointOf((*coins)->itemImage->object()), 0);
  if (core::IsUIMakeoverActive()) {
    flight.Play(kMadeOverFlyingCoins, start, false);
  } else {
    const Vec3 end(ui::ScreenPointOf(*coinAnimationTarget), 0);
    flight.Play(kClassicFlyingCoins, flight.coinSprite, start, end);
  }
}

void IAPPromptOfferPageController::OnShow() {
  if (!core::IsUIMakeoverActive()) {
    ShowClassicExtras(false);
    return;
  }
  UIMakeoverManager& menu = *UIMakeoverManager::Instance();
  if (Manager().IsFullPageActive()) {
    menu.OnFullScreenPageOpen(true);
  } else {
    menu.OnPopupTabOpen();
  }
  menu.ShowCurrency(true);
}

void IAPPromptOfferPageController::OnClose() {
  // Once a level has started, the menu's parts stay away. A purchase on the page after a win comes
  // through here too, and ends at this check.
  if (Manager().isGameStarted()) return;
  if (!core::IsUIMakeoverActive()) {
    ShowClassicExtras(true);
  } else if (Manager().IsFullPageActive()) {
    UIMakeoverManager::Instance()->OnFullScreenPageClose();
  } else {
    UIMakeoverManager::Instance()->OnPopupTabClose();
  }
}

}  // namespace dorvent::shop
