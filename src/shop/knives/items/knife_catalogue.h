#pragma once

#include <map>

#include "shop/knives/items/page_scriptable_object.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::shop {

using Palette = std::map<std::string, Color>;

/// The Euler angles at which a knife lies in its icon: side on, pointing up and to the right.
inline const Vec3 kKnifeIconAngles{45, 90, 0};

/// Reads a page as assets/knives.json writes them, with `colors` replacing its models' own. It is
/// linked to the selected knife and the ShopAssets. Throws DataError.
PageScriptableObject ReadShopPage(const Json& json, const Palette& gold,
                                  const Palette& colors = {});

/// The pages of assets/knives.json. Reached through Shared<KnifeCatalogue>().
class KnifeCatalogue final {
 public:
  KnifeCatalogue();

  /// Throws if there is no such page.
  PageScriptableObject& Page(const std::string& name) { return pages_.at(name); }
  const Palette& gold() const { return gold_; }
  /// One for each knife, in its own colours.
  const std::vector<Template>& models() const { return models_; }

 private:
  Palette gold_;
  std::map<std::string, PageScriptableObject> pages_;
  std::vector<Template> models_;
};

}  // namespace dorvent::shop
