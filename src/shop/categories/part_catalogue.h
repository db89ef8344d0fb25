#pragma once

#include <array>
#include <vector>

#include "shop/knives/items/item_stores.h"
#include "shop/knives/items/page_scriptable_object.h"

namespace dorvent::shop {

/// The degrees by which a knife that is put together from parts is turned in the player's hand.
inline constexpr float kCompositeYaw = -90;

/// The pages of assets/knife_parts.json, and what is owned of them. Reached through
/// Shared<PartCatalogue>().
struct PartCatalogue {
  PartCatalogue();

  /// Blades, handles and trails.
  std::vector<PageScriptableObject> pages;
  std::array<SelectedShopItemBlade, 3> SelectedShopItem;
  UnlockedItemsScriptableObject unlockedCategoryItems;
};

}  // namespace dorvent::shop
