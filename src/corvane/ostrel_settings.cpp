/*
 * Reads the publisher's settings and product list from an asset and looks products up by id. Load
 * checks the result before handing it out, so later code can rely on the no-ads product being
 * listed.
 */
#include "corvane/ostrel_settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/json.h"

namespace dorvent::corvane {
namespace {

// Only "removesAds" may be left out, and then counts as false. Availability and transaction id are
// not read from the asset and keep their defaults.
ProductInfo ReadProduct(const Json& json) {
  json.AllowOnly({"id", "title", "price", "currency", "removesAds"});
  return {.productId = json["id"].As<std::string>(),
          .title = json["title"].As<std::string>(),
          .price = json["price"].As<double>(),
          .isoCurrencyCode = json["currency"].As<std::string>(),
          .removesAds = json.Get("removesAds", false)};
}

}  // namespace

std::string ProductInfo::PriceText() const {
  // Two decimals are always written, so a price of 3 in USD gives "3.00 USD".
  return fmt::format("{:.2f} {}", price, isoCurrencyCode);
}

OstrelSettings OstrelSettings::Load() {
  const Json json = Json::LoadAsset("corvane/OstrelSettings.json");
  json.AllowOnly({"NoAdsBundleId", "iapEnabled", "chinaApp", "gdprApplies", "products",
                  "connectivityProbeUrl"});
  OstrelSettings settings{.NoAdsBundleId = json["NoAdsBundleId"].As<std::string>(),
                          .connectivityProbeUrl = json["connectivityProbeUrl"].As<std::string>(),
                          .iapEnabled = json["iapEnabled"].As<bool>(),
                          .chinaApp = json["chinaApp"].As<bool>(),
                          .gdprApplies = json["gdprApplies"].As<bool>()};
  for (const Json& product : json["products"].items()) {
    settings.products.push_back(ReadProduct(product));
  }
  // Has to follow the loop, since it searches the products read there.
  if (!settings.FindProduct(settings.NoAdsBundleId)) json["NoAdsBundleId"].Fail("no such product");
  return settings;
}

// The pointer leads into `products`, so it holds only while these settings live and the list is
// unchanged. Null if no id matches exactly.
const ProductInfo* OstrelSettings::FindProduct(std::string_view productId) const {
  const auto found = std::ranges::find(products, productId, &ProductInfo::productId);
  return found == products.end() ? nullptr : &*found;
}

}  // namespace dorvent::corvane
