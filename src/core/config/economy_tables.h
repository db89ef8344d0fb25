#pragma once

#include <span>

namespace dorvent::core {

/// Chooses between the two remote economies. The balanced one goes before the other.
class EconomyBalanceManager final {
 public:
  static bool IsFeatureActive();

  // Both are empty while neither economy applies. Whatever lies beyond a table's end keeps its
  // authored value.

  /// By the knives' run-time order.
  static std::span<const int> KnivesPrices();
  /// By the finish blocks' sorted order.
  static std::span<const int> EndMulitpliers();
};

}  // namespace dorvent::core
