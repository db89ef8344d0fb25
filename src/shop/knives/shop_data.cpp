#include "shop/knives/shop_data.h"

#include <algorithm>

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"

namespace dorvent::shop {
namespace {

using core::AbTestController;

bool HoldsId(const PageScriptableObject& page, int id) {
  return std::ranges::any_of(page.myItems, [id](const auto& item) { return item->ID == id; });
}

void SetIncluded(PageScriptableObject& page, const PageScriptableObject* extra, bool included) {
  if (!extra) return;
  if (!included) {
    std::erase_if(page.myItems, [extra](const auto& item) { return HoldsId(*extra, item->ID); });
    return;
  }
  for (const ShopItemPtr& item : extra->myItems) {
    if (!HoldsId(page, item->ID)) page.myItems.push_back(item);
  }
}

bool AwardsWheelKnives() {
  const core::FeatureConfiguration& features = FeatureManager::Config();
  return features.WheelOfFortune.IsEnabled() || features.Chestroom.IsEnabled() ||
         core::IsWordQuestActive() || features.FlyingBoss.IsEnabled() ||
         core::IsCommunityEventsActive() || core::IsUIMakeoverActive();
}

}  // namespace

ShopItemPtr ShopData::GetItemByInitialId(int id) const {
  for (const ShopItemPtr& item : Items()) {
    if (item->initialAssignedId == id) return item;
  }
  return nullptr;
}

bool ShopData::IsUnlocked(int id) const {
  const ShopItemPtr item = GetItemById(id);
  return item && item->unlocked;
}

void ShopData::UnlockThisItem(int id) {
  if (const ShopItemPtr item = GetItemById(id)) item->unlocked = true;
}

void ShopData::UnlockOnboardingKnife(int id) {
  const ShopItemPtr item = GetItemById(id);
  if (!item) return;
  item->unlocked = true;
  item->OnClickedAction.Invoke();
  unlockedItems.AddToUnlcked(*item);
  selectedShopItemBlade.SetMyValue(id);
  RequestEquip();
  OnSelectedItemChanged();
  Events().OnTriggerSave.RaiseEmpty();
}

void ShopData::ProgressionUnlock() {
  if (const ShopItemPtr item = GetItemById(currentlyUnlockedKnife.Value)) item->Unlock();
}

void ShopData::OnSelectedItemChanged() {
  if (selectedShopItemBlade.Value == oldSelection) return;
  oldSelection = selectedShopItemBlade.Value;
  Events().OnShopRefresh.RaiseInt(oldSelection);
}

void ShopData::PopulateShop() {
  if (pagesMade || myPages.empty()) return;
  pagesMade = true;
  SettleProgressionPage();
  if (!Values().useShop.Value) return;

  ShopInitiation();
  MakePageViews();
  CheckBuyables();
}

void ShopData::OnCreate() {
  const PageSetupModel chosen = ChoosePages();
  if (chosen.rewardKnives) LoadExtraRewards(*chosen.rewardKnives);
  for (const PageScriptableObject* page : chosen.GetPages()) {
    myPages.push_back(page->Clone());
  }
  // Only the last page is still in doubt, so the IDs are known: the first frame can show the right
  // knife, and an early grant finds its item.
  ShopInitiation();
}

void ShopData::OnStart() {
  if (Remote().RemoteSettings.useShopCategories) {
    object().Destroy();
    return;
  }
  RequestEquip();
  StartRoutine(StartUp());
}

Routine ShopData::StartUp() {
  co_await Seconds(kSetUpDelay);
  PopulateShop();
  RequestEquip();
  if (shopButton) shopButton->SetActive(true);
  Initialize.Invoke();
  Events().OnShopRefresh.RaiseInt(0);
}

PageSetupModel ShopData::ChoosePages() const {
  PageSetupModel chosen = defaultKnives;
  if (AbTestController::NewKnives()) {
    const bool improved = AbTestController::ImprovedRewardKnives();
    chosen.rewardKnives = (improved ? rewardKnivesImproved : rewardKnivesDefault).rewardKnives;
  }
  if (AbTestController::Giftbox() || AbTestController::PickupEvents()) return chosen;

  if (AbTestController::EnableAlternativeKnives1()) {
    chosen.basicKnives = alternativeKnives1.basicKnives;
  } else if (Remote().GeneralConfig.enableAlternateKnives2) {
    chosen.basicKnives = alternativeKnives2.basicKnives;
  }
  return chosen;
}

void ShopData::LoadExtraRewards(PageScriptableObject& rewards) const {
  // Both daily rewards give these away, the panel and the calendar.
  SetIncluded(
      rewards, DailyRewardKnives,
      FeatureManager::Config().DailyRewards.IsEnabled() || AbTestController::DailyRewards());
  SetIncluded(rewards, WheelOfFortuneKnives, AwardsWheelKnives());
  SetIncluded(rewards, IAPPromptOfferKnife, core::IsPromptOfferActive());
}

void ShopData::SettleProgressionPage() {
  if (!Values().useCutPercentageProgression.Value) {
    myPages.pop_back();
  } else if (const auto& items = myPages.back().myItems; !items.empty()) {
    // Where that page begins depends on the pages before it, so no authored default can say.
    currentlyUnlockedKnife.SetMyValue(std::max(currentlyUnlockedKnife.Value, items.front()->ID));
  }
}

void ShopData::ShopInitiation() {
  SetIdsForShopItems();
  SetNewPrices();
  SetUnlockedItems();
  SetGoldItems();
  for (const PageScriptableObject& page : myPages) {
    page.SetupItems();
  }
  SetSelectedItems();
}

void ShopData::SetIdsForShopItems() {
  int next = 0;
  for (const ShopItemPtr& item : Items()) {
    if (item->initialAssignedId < 0) item->initialAssignedId = item->ID;
    item->ID = next++;
  }
}

void ShopData::SetUnlockedItems() {
  const bool isNewPlayer = unlockedItems.UnlockedItems().empty();
  for (const ShopItemPtr& item : Items()) {
    item->unlocked = isNewPlayer ? item->ID == 0 : item->unlocked || unlockedItems.Holds(item->ID);
  }
}

void ShopData::SetGoldItems() {
  for (const ShopItemPtr& item : Items()) {
    item->isGold = goldItems.Holds(item->ID);
  }
}

void ShopData::SetSelectedItems() {
  if (!GetItemById(selectedShopItemBlade.Value)) selectedShopItemBlade.SetMyValue(0);
  selectionHolder_.SetMySelectedShopItem(GetItemById(selectedShopItemBlade.Value));
}

}  // namespace dorvent::shop
