/*
 * Reads the trails from the asset once and keeps them twice, at the normal and at the balanced
 * prices, with one table of designs for both. Settings picks the economy at each call, so a caller
 * that holds on to the result does not follow a later switch.
 */
#include "shop/trails/trail_catalogue.h"

#include "core/features/feature_manager.h"
#include "engine/data/json.h"

namespace dorvent::shop {
namespace {

constexpr int kNotSold = -1;

}  // namespace

TrailCatalogue::TrailCatalogue() {
  const Json file = Json::LoadAsset("trails.json");
  file.AllowOnly({"sold", "daily", "offer"});
  ReadList(file["sold"], &TrailShopSettingsModel::trailItems);
  ReadList(file["daily"], &TrailShopSettingsModel::rewardTrailItems);
  ReadList(file["offer"], &TrailShopSettingsModel::iapOfferTrailItems);
  // Checking one economy is enough, since ReadList adds every trail to both.
  if (settings.trailItems.empty()) file["sold"].Fail("expected the trail that players start with");
  if (settings.iapOfferTrailItems.size() != 1) file["offer"].Fail("expected exactly one trail");
}

const TrailShopSettingsModel& TrailCatalogue::Settings() const {
  return core::IsEconomyBalanceActive() ? settingsEconomyBalance : settings;
}

// The member pointer names the list to fill, the same one in either economy.
void TrailCatalogue::ReadList(const Json& trails, TrailItems TrailShopSettingsModel::* list) {
  const bool isSold = list == &TrailShopSettingsModel::trailItems;
  for (const Json& trail : trails.items()) {
    trail.AllowOnly({"id", "name", "price", "balancedPrice", "ground", "ribbons", "particles"});
    const auto item = std::make_shared<TrailItemModel>();
    item->id = trail["id"].As<int>();
    // The table spans all three lists, so an ID may not recur in another list either. The check
    // must precede the insertion below.
    if (item->id < 0 || designs_.contains(item->id)) trail["id"].Fail("is negative or taken");
    const TrailDesign& design = designs_[item->id] = {
        trail["name"].As<std::string>(), trail["ground"].As<Color>(), TrailLook::Read(trail)};
    item->icon = design.look.MakeIcon();

    // The clone takes the cost as it is now, before it is overwritten. With prices of 500 and 300,
    // the clone keeps 500 and the item itself goes on with 300.
    item->cost = isSold ? trail["price"].As<int>() : kNotSold;
    (settings.*list).push_back(item->Clone());
    item->cost = isSold ? trail["balancedPrice"].As<int>() : kNotSold;
    (settingsEconomyBalance.*list).push_back(item);
  }
}

}  // namespace dorvent::shop
