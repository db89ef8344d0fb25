/*
 * Gives a new player the free knife at the set level, and in the progress variant shows on the
 * levels before how near it is. One of two checks acts at game start, depending on the look and
 * the feature: it unlocks the knife if it is due, prepares the progress widgets if they are used,
 * and opens the panel. Claiming leads on to the shop, continuing just ends the progress screen,
 * and both close the panel. Ownership in the shop's store is what stops a second gift.
 */
#include "shop/knives/gifts/shop_onboarding.h"

#include <algorithm>
#include <memory>

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localization_ui_text.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/makeover/right_of_way.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/no_ads/remove_ads_popup.h"
#include "screens/promo/promo_helper.h"
#include "services/bonus_services.h"
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"
#include "shop/knives/items/item_stores.h"
#include "shop/knives/knife_shop.h"
#include "shop/knives/views/page_item_handler.h"
#include "shop/knives/views/shop_entrance.h"
#include "shop/knives/views/shop_manager.h"

namespace dorvent::shop {
namespace {

using Progress = FirstKnifeUnlockChangeManager;
using screens::PromoHelper;
using screens::UIMakeoverManager;

// In seconds.
constexpr float kOpenDelay = 0.1f;
constexpr float kPromoDelay = 0.5f;
constexpr float kRewardButtonDelay = 0.5f;
constexpr float kContinueButtonDelay = 1;
constexpr float kButtonGrowth = 1;
constexpr float kCelebrationDelay = 1;

bool OpensAtGameStart() {
  return Progress::IsFeatureActive() || core::IsUIMakeoverActive();
}

void CelebrateFreeTiles(const KnifeShop& shop) {
  const std::vector<int> ids = ShopOnboarding::FreeItemIds();
  for (const auto& tile : shop.sm->pageHolder->GetComponentsInChildren<PageItemHandler>()) {
    if (!tile->product() || std::ranges::count(ids, tile->product()->item_ID()) == 0) continue;
    DelayedCall(tile, kCelebrationDelay, [tile] {
      // A tween still running is brought to its end first, or the punch would start from a scale
      // halfway.
      CompleteTweens(tile->img_icon->object());
      PunchScale(tile->img_icon->object(), Vec3(0.2f), 1, {.vibrato = 0, .elasticity = 0});
      tile->PlayConfetti();
    });
  }
}

}  // namespace

bool IsPiggybankLevelLoaded() {
  const auto piggybank = Find<services::PiggybankService>();
  return FeatureManager::Config().Piggybank.IsEnabled() && piggybank && piggybank->IsLevelLoaded();
}

std::vector<int> ShopOnboarding::FreeItemIds() {
  if (Remote().RemoteSettings.useShopCategories) return {103, 203, 304};
  return {3};
}

void ShopOnboarding::CheckIfEligible() {
  if (OpensAtGameStart() || IsPiggybankLevelLoaded() || IsRewardedBefore()) return;
  if (SafeAdd(Values().playerLevel.Value, 1) != unlockLevel) return;
  // Comes before Open(), whose sound and confetti depend on the knife being owned.
  UnlockFreeKnife();
  Open();
}

void ShopOnboarding::CheckIfEligibleOnGameStart() {
  if (!OpensAtGameStart() || screens::IsPetInFront() || IsPiggybankLevelLoaded()) return;
  // The flag is set only past the checks above, so a start held up by a pet or the piggy bank can
  // be tried again by a later call, such as OnExitAvatarTutorialScreen().
  if (std::exchange(_isInitializedBefore, true) || IsRewardedBefore()) return;

  const bool showsProgress = Progress::IsFeatureActive();
  if (showsProgress) unlockLevel = Progress::Config().UnlockLevel;
  const bool isKnifeReached = Values().playerLevel.Value == unlockLevel;
  // Below the unlock level the panel opens just to show progress. The manager is in the scene only
  // with the feature on, so showsProgress has to be tested before Instance() is used.
  if (isKnifeReached) {
    UnlockFreeKnife();
  } else if (!showsProgress || !Progress::Instance()->IsNeedToShow()) {
    return;
  }
  if (showsProgress) ShowProgress(isKnifeReached);

  if (!core::IsUIMakeoverActive()) {
    Open();
    return;
  }
  DelayedCall(this, kOpenDelay, [this] {
    // It would cover a run that has begun, and the knife is the player's already.
    if (!Values().gameStarted.Value) Open();
  });
}

void ShopOnboarding::UnlockFreeKnife() {
  const auto shop = Find<KnifeShop>();
  if (!shop) {
    if (!Remote().RemoteSettings.useShopCategories) LogError("Cannot Find ShopData in Scene");
    return;
  }
  for (int id : FreeItemIds()) {
    shop->UnlockOnboardingKnife(id);
  }
}

bool ShopOnboarding::IsRewardedBefore() {
  const auto shop = Find<KnifeShop>();
  // Runs only after the null test below. Each free item must be held: 103 alone, without 203 and
  // 304, does not count.
  const auto isOwned = [&shop](int id) { return shop->store().Holds(id); };
  return shop && std::ranges::all_of(FreeItemIds(), isOwned);
}

void ShopOnboarding::OnClickGetReward() {
  if (Progress::IsFeatureActive()) {
    Progress::Instance()->HideScreen();
    // After HideScreen(), so that the raised count is part of the save.
    Progress::Save();
  }
  Close();

  const auto shop = Find<KnifeShop>();
  if (!shop) return;
  OpenKnifeShop(*shop);
  if (core::IsUIMakeoverActive()) {
    UIMakeoverManager::Instance()->OnFullScreenPageClose();
    UIMakeoverManager::Instance()->OnShopEnable();
  } else {
    // In the classic look HideScreen() may just have brought the promo back, and the shop is
    // opening now.
    PromoHelper::Hide();
  }
  if (Progress::IsFeatureActive()) CelebrateFreeTiles(*shop);
}

void ShopOnboarding::OnClickContinue() {
  Close();
  // Only ShowProgress() enables this button, so the feature is on and the manager exists here.
  Progress::Instance()->HideScreen();
  Events().onProgressScreenClosed.RaiseEmpty();
  Progress::Save();
}

void ShopOnboarding::ShowProgress(bool isKnifeReached) {
  const FirstKnifeUnlockChangeShopOnBoardingExtra& extra = firstKnifeUnlockChangeExtra;
  extra.sunshineObject->SetActive(false);
  extra.knifeIconObject->SetActive(false);
  extra.getRewardButton->object().SetActive(isKnifeReached);
  extra.continueButton->object().SetActive(!isKnifeReached);

  if (isKnifeReached) {
    Object& button = extra.getRewardButton->object().SetLocalScale(0);
    TweenScale(button, 1.0f, kButtonGrowth).SetDelay(kRewardButtonDelay);
  } else {
    // Switched off so that it does not put its own text back over the new title.
    extra.localizationText->SetEnabled(false);
    extra.headerText->SetText(Localized("shop.free_knife"));
    // The button takes clicks only once it has grown to full size.
    TweenScale(extra.continueButton->object(), 1.0f, kButtonGrowth)
        .SetDelay(kContinueButtonDelay)
        .OnComplete([button = extra.continueButton] { button->SetEnabled(true); });
  }
  Progress::Instance()->ShowKnifeProgression(isKnifeReached);
}

void ShopOnboarding::Open() {
  // The no-ads offer of this level came first: the knife waits for it to go, rather than show
  // its title around the offer's panel.
  if (const auto noAds = screens::RemoveAdsPopup::Instance(); noAds && noAds->IsActive()) {
    // The handler needs its own ID to unsubscribe, and that is known only after Add() returns, so
    // both sides share it through this pointer. Unsubscribing first means that one closing opens
    // the panel once.
    const auto waiting = std::make_shared<SubscriptionId>();
    *waiting = noAds->OnClosed.Add(this, [this, noAds, waiting] {
      noAds->OnClosed.Remove(*waiting);
      Open();
    });
    return;
  }
  // The pictures and the confetti are set while the canvas is still off, so they are right as soon
  // as it shows.
  onOpening.Invoke();
  myCanvas->SetEnabled(true);
  core::RequestSound(IsRewardedBefore() ? "unlock" : "whoosh_ui");
  if (core::IsUIMakeoverActive()) {
    UIMakeoverManager::Instance()->OnFullScreenPageOpen(true);
    myAnimator->SetEnabled(true);
  } else {
    PromoHelper::Hide();
    // Hidden a second time, for a promo that came up in the meantime.
    DelayedCall(this, kPromoDelay, &PromoHelper::Hide);
  }
}

void ShopOnboarding::Close() {
  myCanvas->SetEnabled(false);
  object().SetActive(false);
}

}  // namespace dorvent::shop
