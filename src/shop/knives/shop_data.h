#pragma once

#include "shop/knives/items/shop_assets.h"
#include "shop/knives/knife_shop.h"

namespace dorvent::shop {

/// The shop of whole knives. At each start it chooses its pages; an item's ID is the one authored
/// in assets/knives.json, and saves hold these. A knife that the player owns stays in the shop
/// whatever the configuration. Only the current look's is built, so `Find<ShopData>()` is that one;
/// there is none while the shop of categories is on.
///
/// To refresh its tiles and its dot, raise `Events().OnShopRefresh`.
class ShopData final : public KnifeShop {
 public:
  /// The same as GetItemById; null if no page has it.
  ShopItemPtr GetItemByInitialId(int id) const;
  bool IsUnlocked(int id) const;
  /// For this scene only: it tells nobody, and stores nothing.
  void UnlockThisItem(int id);
  /// Grants, stores and selects it, without a shop event.
  void UnlockOnboardingKnife(int id) override;
  void ProgressionUnlock() override;
  void OnSelectedItemChanged();
  void PopulateShop() override;
  UnlockedItemsScriptableObject& store() const override { return unlockedItems; }

  PageSetupModel defaultKnives;
  PageSetupModel rewardKnivesDefault;
  PageSetupModel rewardKnivesImproved;
  PageSetupModel alternativeKnives1;
  PageSetupModel alternativeKnives2;
  // These join the reward page while their features are on.
  const PageScriptableObject* DailyRewardKnives = nullptr;
  const PageScriptableObject* WheelOfFortuneKnives = nullptr;
  const PageScriptableObject* IAPPromptOfferKnife = nullptr;
  /// The shop is set up. The store's offer waits for this.
  Callbacks<> Initialize;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine StartUp();

  PageSetupModel ChoosePages() const;
  /// The knives of features that are on, and, `withOwned`, those that the player owns.
  void LoadExtraRewards(PageScriptableObject& rewards, bool withOwned) const;
  /// Turns the positions of a save of older builds into IDs, with this cohort's pages.
  void PlaceOlderSave();
  void SettleProgressionPage();
  void ShopInitiation();
  void SetIdsForShopItems();
  void SetUnlockedItems();
  void SetGoldItems();
  void SetSelectedItems();

  UnlockedItemsScriptableObject& unlockedItems = Shared<ShopAssets>().unlockedItems;
  GoldItemsScriptableObject& goldItems = Shared<ShopAssets>().goldItems;
  SelectedShopItemBlade& selectionHolder_ = Shared<ShopAssets>().selectedKnife;
  core::IntValue& selectedShopItemBlade = Values().selectedKnife;
  core::IntValue& currentlyUnlockedKnife = Values().currentlyUnlockedKnife;
  bool pagesMade = false;
  int oldSelection = 0;
};

}  // namespace dorvent::shop
