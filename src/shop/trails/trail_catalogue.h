#pragma once

#include <map>
#include <string>

#include "shop/trails/trail_item_model.h"
#include "shop/trails/trail_look.h"

namespace dorvent::shop {

/// The trails at the prices of one economy. The shop works on clones.
struct TrailShopSettingsModel {
  /// Sold for coins, in the shop's order. The first is the free one that everybody starts with.
  TrailItems trailItems;
  TrailItems rewardTrailItems;
  TrailItems iapOfferTrailItems;
};

/// How a trail looks, and is presented.
struct TrailDesign {
  std::string name;  ///< A text's key.
  Color ground;      ///< What its icon is shown on.
  TrailLook look;
};

/// The trails of assets/trails.json. Reached through Shared<TrailCatalogue>().
class TrailCatalogue final {
 public:
  /// Throws DataError.
  TrailCatalogue();

  /// Those of the economy that is switched on.
  const TrailShopSettingsModel& Settings() const;
  /// By ID.
  const std::map<int, TrailDesign>& designs() const { return designs_; }

 private:
  void ReadList(const Json& trails, TrailItems TrailShopSettingsModel::* list);

  TrailShopSettingsModel settings;
  TrailShopSettingsModel settingsEconomyBalance;
  std::map<int, TrailDesign> designs_;
};

}  // namespace dorvent::shop
