/*
 * Builds the knife shop in two stages. OnCreate clones the chosen pages, adds reward knives,
 * converts an older save and sets the items up, so that lookups and grants work at once. After a
 * delay, or earlier if the shop's screen opens, PopulateShop settles the last page, sets the items
 * up again and makes the views. Ownership, gold and selection live in shared stores and values;
 * the items carry flags derived from them.
 */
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

/// The last knife that saves of positions can name. Later ones are left out of their numbering.
constexpr int kLastKnifeOfOlderSaves = 26;

bool AwardsWheelKnives() {
  const core::FeatureConfiguration& features = FeatureManager::Config();
  return features.WheelOfFortune.IsEnabled() || features.Chestroom.IsEnabled() ||
         core::IsWordQuestActive() || features.FlyingBoss.IsEnabled() ||
         core::IsCommunityEventsActive() || core::IsUIMakeoverActive();
}

}  // namespace

ShopItemPtr ShopData::GetItemByInitialId(int id) const {
  return GetItemById(id);
}

bool ShopData::IsUnlocked(int id) const {
  // An ID that no page holds counts as locked.
  const ShopItemPtr item = GetItemById(id);
  return item && item->unlocked;
}

void ShopData::UnlockThisItem(int id) {
  if (const ShopItemPtr item = GetItemById(id)) item->unlocked = true;
}

// The selection is written before the equip request and the refresh, and the save is raised last,
// so it comes after both the grant and the selection.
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
  // The remembered value starts at 0, so staying on knife 0 raises nothing, and repeated calls for
  // one selection refresh once.
  if (selectedShopItemBlade.Value == oldSelection) return;
  oldSelection = selectedShopItemBlade.Value;
  Events().OnShopRefresh.RaiseInt(oldSelection);
}

void ShopData::PopulateShop() {
  if (pagesMade || myPages.empty()) return;
  // Settling must happen once: it can remove the last page, and a second pass would then strip
  // locked knives from the page before it.
  pagesMade = true;
  SettleProgressionPage();
  if (!Values().useShop.Value) return;

  // Repeated because settling may have removed knives, and prices go by position: a knife that
  // moves from third to first on the last page moves two places up the price table.
  ShopInitiation();
  MakePageViews();
  CheckBuyables();
}

void ShopData::OnCreate() {
  const PageSetupModel chosen = ChoosePages();
  for (const PageScriptableObject* page : chosen.GetPages()) {
    myPages.push_back(page->Clone());
  }
  // GetPages lists the reward page second, hence index 1. The pointer stays valid because no page
  // is added after this.
  PageScriptableObject* rewards = chosen.rewardKnives ? &myPages.at(1) : nullptr;
  if (rewards) LoadExtraRewards(*rewards, false);
  // Comes between the two loads: until positions have become IDs, asking the store which knives
  // are owned could match the wrong ones, and owned extras added sooner would shift the numbering.
  PlaceOlderSave();
  if (rewards) LoadExtraRewards(*rewards, true);
  // Only the last page is still in doubt, so the knives are known: the first frame can show the
  // right one, and an early grant finds its item.
  ShopInitiation();
}

void ShopData::OnStart() {
  if (Remote().RemoteSettings.useShopCategories) {
    object().Destroy();
    return;
  }
  // Equips from the first set-up without waiting for the delay below.
  RequestEquip();
  StartRoutine(StartUp());
}

Routine ShopData::StartUp() {
  co_await Seconds(kSetUpDelay);
  PopulateShop();
  // Asked again because the set-up may have put the selection back to knife 0.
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
  // With either of these on, the default basic page stays, whatever the alternative switches say.
  if (AbTestController::Giftbox() || AbTestController::PickupEvents()) return chosen;

  if (AbTestController::EnableAlternativeKnives1()) {
    chosen.basicKnives = alternativeKnives1.basicKnives;
  } else if (Remote().GeneralConfig.enableAlternateKnives2) {
    chosen.basicKnives = alternativeKnives2.basicKnives;
  }
  return chosen;
}

void ShopData::LoadExtraRewards(PageScriptableObject& rewards, bool withOwned) const {
  const std::pair<const PageScriptableObject*, bool> extras[] = {
      // Both daily rewards give these away, the panel and the calendar.
      {DailyRewardKnives,
       FeatureManager::Config().DailyRewards.IsEnabled() || AbTestController::DailyRewards()},
      {WheelOfFortuneKnives, AwardsWheelKnives()},
      {IAPPromptOfferKnife, core::IsPromptOfferActive()},
  };
  for (const auto& [extra, featured] : extras) {
    if (!extra) continue;
    for (const ShopItemPtr& item : extra->myItems) {
      // A knife of a feature that is off but owned, say 12, is passed over by the first load and
      // joins in the second. Featured knives qualify both times, so the ID check keeps them from
      // being listed twice.
      const bool joins = featured || (withOwned && unlockedItems.Holds(item->ID));
      if (joins && !HoldsId(rewards, item->ID)) {
        rewards.myItems.push_back(std::make_shared<ShopItem>(*item));
      }
    }
  }
  // Owned knives join late, but take their authored places.
  std::ranges::stable_sort(rewards.myItems, {}, &ShopItem::ID);
}

void ShopData::PlaceOlderSave() {
  // Older saves numbered the knives of these pages from 0, in this order.
  std::vector<int> numbered;
  for (const ShopItemPtr& item : Items()) {
    // Pages with IDs 0, 1, 5 and 27 give the list 0, 1, 5: position 2 becomes ID 5, while position
    // 3 becomes nothing.
    if (item->ID <= kLastKnifeOfOlderSaves) numbered.push_back(item->ID);
  }
  const auto idAt = [&numbered](int position) -> std::optional<int> {
    if (position < 0 || position >= std::ssize(numbered)) return std::nullopt;
    return numbered[position];
  };
  // Gold positions are converted before the early return below, so they do not depend on its
  // outcome.
  goldItems.PlacePositions(idAt);
  if (!unlockedItems.PlacePositions(idAt)) return;
  // A selection without a match falls back to knife 0, whereas the progress value below is then
  // left alone.
  selectedShopItemBlade.SetMyValue(idAt(selectedShopItemBlade.Value).value_or(0));
  if (const auto id = idAt(currentlyUnlockedKnife.Value)) currentlyUnlockedKnife.SetMyValue(*id);
}

// Relies on the ownership flags from the first set-up. With progression on, the stored knife is
// raised to the page's first ID if it lies below: with a first ID of 20, 7 becomes 20 and 23
// stays.
void ShopData::SettleProgressionPage() {
  if (!Values().useCutPercentageProgression.Value) {
    // Knives earned on it stay, whatever the configuration.
    std::erase_if(myPages.back().myItems, [](const ShopItemPtr& item) { return !item->unlocked; });
    if (myPages.back().myItems.empty()) myPages.pop_back();
  } else if (const auto& items = myPages.back().myItems; !items.empty()) {
    // Where that page begins depends on the pages before it, so no authored default can say.
    currentlyUnlockedKnife.SetMyValue(std::max(currentlyUnlockedKnife.Value, items.front()->ID));
  }
}

// Ownership must be settled before the selection, which rejects locked knives, and the items must
// be linked before anyone buys or unlocks them.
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
  for (const ShopItemPtr& item : Items()) {
    item->initialAssignedId = item->ID;
  }
}

void ShopData::SetUnlockedItems() {
  const bool isNewPlayer = unlockedItems.UnlockedItems().empty();
  for (const ShopItemPtr& item : Items()) {
    // An empty store means a new player, who gets knife 0 alone. Otherwise a flag already set is
    // kept, so a knife unlocked for this scene survives the second set-up.
    item->unlocked = isNewPlayer ? item->ID == 0 : item->unlocked || unlockedItems.Holds(item->ID);
  }
}

void ShopData::SetGoldItems() {
  for (const ShopItemPtr& item : Items()) {
    item->isGold = goldItems.Holds(item->ID);
  }
}

void ShopData::SetSelectedItems() {
  const ShopItemPtr selected = GetItemById(selectedShopItemBlade.Value);
  if (!selected || !selected->unlocked) selectedShopItemBlade.SetMyValue(0);
  // Looked up again, as the line above may have changed the ID; the holder gets null if no page
  // has it.
  selectionHolder_.SetMySelectedShopItem(GetItemById(selectedShopItemBlade.Value));
}

}  // namespace dorvent::shop
