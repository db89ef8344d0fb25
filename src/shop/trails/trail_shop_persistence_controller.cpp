/*
 * Reads and writes the trail state as saved key-value pairs, where a missing entry means that no
 * trail is chosen or that a trail is locked.
 */
#include "shop/trails/trail_shop_persistence_controller.h"

#include <fmt/core.h>

namespace dorvent::shop {
namespace {

constexpr std::string_view kActiveKey = "trail_active";

// Trail 3 gets "trail_3_locked". With another format, trails already owned would read as locked.
std::string LockedKey(int id) {
  return fmt::format("trail_{}_locked", id);
}

}  // namespace

int TrailShopPersistenceController::GetActiveItemId() const {
  return GetInt(kActiveKey, -1);
}

void TrailShopPersistenceController::SetActiveItem(int id) {
  SetInt(kActiveKey, id);
}

bool TrailShopPersistenceController::IsItemLocked(int id) const {
  return GetBool(LockedKey(id), true);
}

void TrailShopPersistenceController::SetItemLocked(int id, bool isLocked) {
  SetBool(LockedKey(id), isLocked);
}

}  // namespace dorvent::shop
