#pragma once

#include "core/save/abstract_persistence_controller.h"

namespace dorvent::shop {

/// Which trails the player owns, and which is on the knife.
class TrailShopPersistenceController final : public core::AbstractPersistenceController {
 public:
  /// Negative until one has been chosen.
  int GetActiveItemId() const;
  void SetActiveItem(int id);
  bool IsItemActive(int id) const { return id == GetActiveItemId(); }

  bool IsItemLocked(int id) const;
  void SetItemLocked(int id, bool isLocked);

 private:
  /// Stored keys have "Ostrel_" twice, and saves rely on it.
  std::string_view KeyPrefix() const override { return "Ostrel_Optimization_Trailshop"; }
};

}  // namespace dorvent::shop
