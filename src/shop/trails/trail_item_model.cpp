/*
 * Holds the state of one trail in the shop and raises Change from its setters, so that a view can
 * redraw itself. Lists share their items by pointer, so a change made through one holder is seen
 * by the others.
 */
#include "shop/trails/trail_item_model.h"

#include <algorithm>

#include "core/coins/wallet.h"
#include "core/features/feature_manager.h"

namespace dorvent::shop {

bool TrailItemModel::IsDailyReward() const {
  return cost < 0 && FeatureManager::Config().DailyRewards.IsEnabled();
}

void TrailItemModel::SetLocked(bool locked) {
  isLocked = locked;
  Change.Invoke();
}

void TrailItemModel::SetActive(bool active) {
  isActive = active;
  Change.Invoke();
}

void TrailItemModel::RefreshPurchasable() {
  isPurchasable =
      !IsDailyReward() && Coins().CanAfford(cost) && (isLocked || !core::IsUIMakeoverActive());
  Change.Invoke();
}

TrailItemPtr TrailItemModel::Clone() const {
  // Field by field: a new field that describes the trail has to be copied here too.
  auto clone = std::make_shared<TrailItemModel>();
  clone->id = id;
  clone->cost = cost;
  clone->icon = icon;
  return clone;
}

TrailItemPtr FindTrail(const TrailItems& items, int id) {
  const auto found = std::ranges::find(items, id, &TrailItemModel::id);
  return found == items.end() ? nullptr : *found;
}

}  // namespace dorvent::shop
