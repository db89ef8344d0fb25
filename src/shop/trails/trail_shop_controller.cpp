/*
 * Keeps the trails' locks and the worn trail in step between the saved store, the list of models
 * and the trail objects on the knives. The store decides: ApplyStoredState copies its flags onto
 * the models, for instance after the coins have changed. Clicks, rewards and changes of knife go
 * through SetActiveItem when a trail is to be worn, and it unlocks, saves, pays and shows.
 * Initialize makes the list and the subscriptions on first need, so an entry point that needs the
 * list filled calls it first, directly or through SetCurrentItemActive.
 */
#include "shop/trails/trail_shop_controller.h"

#include <algorithm>

#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "screens/makeover/menu_tabs.h"
#include "screens/promo/promo_helper.h"
#include "shop/extra_money/get_extra_money_rw.h"
#include "shop/knives/shop_data.h"
#include "shop/trails/trail_catalogue.h"
#include "shop/trails/trail_item_view.h"
#include "shop/trails/trail_shop_shop_screen.h"
#include "shop/trails/trail_view.h"

namespace dorvent::shop {
namespace {

// Copies, since the flags and the offer's price are set on the models of a list, while the
// catalogue is shared.
void AppendClones(TrailItems& list, const TrailItems& originals) {
  for (const TrailItemPtr& original : originals) {
    list.push_back(original->Clone());
  }
}

}  // namespace

void TrailShopMainMenuScreen::OnOpenClicked() {
  core::RequestSound("whoosh_ui");
  TrailShopController::Instance()->OpenShop();
}

void TrailShopController::OnEnterMainMenu() {
  if (!IsEnabled) return;
  Initialize();
  if (trailShopMainMenuScreen) trailShopMainMenuScreen->Show(true);
}

void TrailShopController::OnExitMainMenu() {
  if (trailShopMainMenuScreen) trailShopMainMenuScreen->Show(false);
}

void TrailShopController::OpenShop() {
  // Comes first because on the first visit it also fills `items` and subscribes to the screen. The
  // knife goes in before its trail is switched on below, as SetKnife replaces the old model and
  // the new one's trails start switched off.
  SetCurrentItemActive();
  screens::PromoHelper::Hide();
  if (const ShopItemPtr knife = Require<ShopData>().GetItemById(Values().selectedKnife.Value)) {
    trailShopShopScreen->SetKnife(knife->myGameObject());
  }
  trailShopShopScreen->SetItems(items);
  trailShopShopScreen->SetTrailEnabled(persistenceController.GetActiveItemId());
  trailShopShopScreen->Show(true);
}

void TrailShopController::RewardItemWithId(int id) {
  Initialize();
  const TrailItemPtr item = FindTrail(items, id);
  if (!item) return;
  // Unlocking first makes SetActiveItem see an owned trail, so a reward is worn without being
  // charged for.
  SetItemUnlocked(*item);
  if (!item->IsActive()) SetActiveItem(*item);
  CheckBuyables();
}

void TrailShopController::CheckBuyables() {
  ApplyStoredState(items);
  if (!core::IsUIMakeoverActive()) return;
  const auto tempts = [](const TrailItemPtr& item) {
    return item->IsPurchasable() && item->cost > 0;
  };
  screens::SetTabMark(screens::MenuTab::Trails, std::ranges::any_of(items, tempts));
}

TrailItems TrailShopController::GetItems() const {
  const TrailShopSettingsModel& settings = Shared<TrailCatalogue>().Settings();
  TrailItems list;
  AppendClones(list, settings.trailItems);
  if (FeatureManager::Config().DailyRewards.IsEnabled()) {
    AppendClones(list, settings.rewardTrailItems);
  }
  if (core::IsPromptOfferActive()) {
    AppendClones(list, settings.iapOfferTrailItems);
    list.back()->cost = Remote().IAPPromptOfferConfig.RewardTrailPrice;
  }
  ApplyStoredState(list);
  return list;
}

void TrailShopController::OnWeaponUpdate() {
  // The id is -1 until a trail is chosen, so with the shop off a new player's knife is left alone,
  // while an earlier choice is put on the new knife.
  if (IsEnabled || persistenceController.GetActiveItemId() >= 0) SetCurrentItemActive();
}

void TrailShopController::Initialize() {
  // Runs once: a second pass would add the handlers again and answer one click twice.
  if (std::exchange(initialized, true)) return;
  trailShopShopScreen->Close.Add(this, &TrailShopController::OnCloseShop);
  trailShopShopScreen->Click.Add(this, &TrailShopController::OnTrailClicked);
  trailShopShopScreen->RvClick.Add(this, &TrailShopController::OnRvClicked);
  Values().mainScore.MyValueChanged.Add(this, &TrailShopController::CheckBuyables);
  CreateShopItems();
}

void TrailShopController::CreateShopItems() {
  items = GetItems();
  CheckBuyables();
}

// Compares addresses, so `item` must come from `list` itself: a clone of the first trail with the
// same id would not count as the first.
bool TrailShopController::Owns(const TrailItems& list, const TrailItemModel& item) const {
  return &item == list.front().get() || !persistenceController.IsItemLocked(item.id);
}

void TrailShopController::ApplyStoredState(const TrailItems& list) const {
  for (const TrailItemPtr& item : list) {
    item->SetActive(persistenceController.IsItemActive(item->id));
    item->SetLocked(!Owns(list, *item));
    item->RefreshPurchasable();
  }
}

void TrailShopController::SetCurrentItemActive() {
  Initialize();
  const int storedId = persistenceController.GetActiveItemId();
  const TrailItemPtr stored = FindTrail(items, storedId);
  if (stored && !Owns(items, *stored)) {
    LogWarning("The stored trail {} is not owned; the first one is worn", storedId);
  }
  // An id that is not in the list, such as -1 or a reward trail while daily rewards are off, leads
  // to the first trail too. SetActiveItem then stores that one in place of the old choice.
  SetActiveItem(stored && Owns(items, *stored) ? *stored : *items.front());
}

void TrailShopController::SetActiveItem(TrailItemModel& item) {
  // Stored before the payment, which has every flag read back from the store.
  const bool mustPay = item.IsLocked();
  // `mustPay` is read before this call because the call clears the flag. The unlock does not wait
  // for the payment, so a caller checks the balance beforehand, as OnTrailClicked does.
  SetItemUnlocked(item);
  if (!persistenceController.IsItemActive(item.id)) {
    persistenceController.SetActiveItem(item.id);
    persistenceController.Save();
  }
  for (const TrailItemPtr& entry : items) {
    entry->SetActive(entry.get() == &item);
  }
  if (mustPay && item.cost > 0 && Coins().TrySpend(item.cost)) RefreshPurchasableItems();

  EnableTrailUnder(*playerHolder, item.id);
  trailShopShopScreen->SetTrailEnabled(item.id);
}

void TrailShopController::SetItemUnlocked(TrailItemModel& item) {
  if (!persistenceController.IsItemLocked(item.id)) return;
  item.SetLocked(false);
  persistenceController.SetItemLocked(item.id, false);
  persistenceController.Save();
}

void TrailShopController::AddCurrency(int amount) {
  if (core::IsUIMakeoverActive()) {
    // The count waits for the coin flight here, so the refresh is left to its callback instead of
    // running at once as below.
    Coins().Owe(amount).CountUp(core::CountStyle::AfterCoinFlight(),
                                [this] { RefreshPurchasableItems(); });
  } else {
    Coins().Add(amount);
    RefreshPurchasableItems();
  }
}

void TrailShopController::RefreshPurchasableItems() {
  Events().OnTriggerSave.RaiseEmpty();
  Events().OnShopRefresh.RaiseInt(0);
  CheckBuyables();
}

void TrailShopController::OnTrailClicked(TrailItemView& tile) {
  TrailItemModel& item = *tile.model();
  if (!item.IsLocked()) {
    if (item.IsActive()) return;
    SetActiveItem(item);
    core::RequestSound("swoosh");
    return;
  }
  if (item.IsDailyReward()) Log("Locked reward trail click!");
  // A daily reward cannot be bought, however many coins there are.
  if (item.IsDailyReward() || !Coins().CanAfford(item.cost)) {
    core::RequestSound("denied");
    return;
  }
  SetActiveItem(item);
  tile.PlayUnlockedAnimation();
  core::RequestSound("purchase");
  TrackTrailPurchased(item);
}

void TrailShopController::OnRvClicked() {
  trailShopShopScreen->BlockInput(true);
  const auto onComplete = [this](bool watched) {
    if (watched) {
      trailShopShopScreen->PlayCoinsAnimation();
      AddCurrency(kVideoCoins);
    }
    trailShopShopScreen->BlockInput(false);
  };
  Corvane::ShowRewardedVideo(this, onComplete, "TrailShop_MoreMoney");
}

void TrailShopController::OnCloseShop() {
  trailShopShopScreen->Show(false);
  screens::PromoHelper::Show();
}

void TrailShopController::TrackTrailPurchased(const TrailItemModel& item) {
  using enum corvane::AnalyticsProvider;
  Corvane::TrackCustomEvent("TrailShop_TrailPurchased", Json::Object({{"trailId", item.id}}), {},
                            {GameAnalytics, OstrelAnalytics, AppAnalytics});
}

}  // namespace dorvent::shop
