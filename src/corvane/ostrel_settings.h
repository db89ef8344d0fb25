#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvent::corvane {

struct ProductInfo {
  std::string productId;
  std::string title;
  double price = 0;
  std::string isoCurrencyCode;
  bool removesAds = false;
  bool available = true;      ///< Whether the store can sell it now.
  std::string transactionId;  ///< Of the latest purchase; empty if there was none.

  /// As "2.99 USD".
  std::string PriceText() const;
};

/// How the publisher has set the game up.
struct OstrelSettings {
  std::string NoAdsBundleId;
  std::vector<ProductInfo> products;
  /// A web page that answers whenever the internet can be reached.
  std::string connectivityProbeUrl;
  bool iapEnabled = true;
  bool chinaApp = false;
  bool gdprApplies = true;

  /// Reads assets/corvane/OstrelSettings.json. Throws DataError.
  static OstrelSettings Load();

  const ProductInfo* FindProduct(std::string_view productId) const;
};

}  // namespace dorvent::corvane
