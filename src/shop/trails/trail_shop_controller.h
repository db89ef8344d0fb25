#pragma once

#include "core/managers/singleton_mb.h"
#include "services/shop_services.h"
#include "shop/trails/trail_item_model.h"
#include "shop/trails/trail_shop_persistence_controller.h"

namespace dorvent::shop {

class TrailItemView;
class TrailShopShopScreen;

/// The classic menu's entrance to the trail shop.
class TrailShopMainMenuScreen final : public Component {
 public:
  void Show(bool show) { object().SetActive(show); }
  void OnOpenClicked();
};

/// Sells and grants trails, and keeps the chosen one on the knife. A trail that the player has is
/// shown even while the shop is switched off.
class TrailShopController final : public core::SingletonMB<TrailShopController>,
                                  public services::TrailShopService {
 public:
  void SetFeatureEnabled(bool isEnabled) override { IsEnabled = isEnabled; }
  void OnEnterMainMenu() override;
  void OnExitMainMenu() override;
  void OpenShop() override;
  /// Does nothing for a trail that the present switches leave out of the list.
  void RewardItemWithId(int id) override;
  void CheckBuyables() override;

  /// A list of its own, with the flags of this moment.
  TrailItems GetItems() const;
  /// A knife has been put on the player.
  void OnWeaponUpdate();
  /// For debugging.
  void TEST_UNLOCK(int id) { RewardItemWithId(id); }

  /// The current look's.
  Handle<TrailShopShopScreen> trailShopShopScreen;
  /// Null where a tab leads to the shop.
  Handle<TrailShopMainMenuScreen> trailShopMainMenuScreen;
  Handle<Object> playerHolder;

 private:
  void Initialize();
  void CreateShopItems();
  /// The first trail of the list is everyone's.
  bool Owns(const TrailItems& list, const TrailItemModel& item) const;
  void ApplyStoredState(const TrailItems& list) const;
  void SetCurrentItemActive();
  /// Pays for it first if it is locked.
  void SetActiveItem(TrailItemModel& item);
  void SetItemUnlocked(TrailItemModel& item);
  void AddCurrency(int amount);
  void RefreshPurchasableItems();

  void OnTrailClicked(TrailItemView& tile);
  void OnRvClicked();
  void OnCloseShop();
  static void TrackTrailPurchased(const TrailItemModel& item);

  TrailShopPersistenceController persistenceController;
  TrailItems items;
  bool IsEnabled = false;
  bool initialized = false;
};

}  // namespace dorvent::shop
