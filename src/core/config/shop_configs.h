#pragma once

#include <string_view>
#include <vector>

namespace dorvent::corvane {
class FieldVisitor;
}

namespace dorvent::core {

/// Applies when `NewEconomy` is set and economy balancing is off.
struct EconomyConfig {
  static constexpr std::string_view kName = "EconomyConfig";
  bool NewEconomy = false;
  std::vector<int> EndMulitpliers{2, 3, 4, 6, 10, 50};
  std::vector<int> KnivesPrices{0, 25000, 30000, 40000, 70000, 95000, 145000, 250000, 350000};

  void VisitFields(corvane::FieldVisitor& field);
};

/// Applies while economy balancing is on.
struct EconomyBalanceEconomyConfig {
  static constexpr std::string_view kName = "EconomyBalanceEconomyConfig";
  std::vector<int> EndMulitpliers{2, 3, 4, 6, 10, 20};
  std::vector<int> KnivesPrices{0, 5000, 12000, 24000, 48000, 72000, 96000, 120000, 160000};

  void VisitFields(corvane::FieldVisitor& field);
};

struct GoldSkinConfig {
  static constexpr std::string_view kName = "GoldSkinConfig";
  bool enabled = false;
  bool canDowngradeToFs = false;  ///< An interstitial stands in for a missing video.
  bool fsAlwaysReplacesRV = false;

  void VisitFields(corvane::FieldVisitor& field);
};

struct FirstKnifeUnlockChangeConfig {
  static constexpr std::string_view kName = "FirstKnifeUnlockChangeConfig";
  int UnlockLevel = 5;
  bool UseRv = false;

  void VisitFields(corvane::FieldVisitor& field);
};

}  // namespace dorvent::core
