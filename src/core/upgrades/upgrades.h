#pragma once

#include "core/upgrades/upgrade_progression_curve.h"
#include "core/values/value_asset.h"

namespace dorvent::core {

// The values and curves that these point to must outlive them.

/// What a curve gives at the level that a shared value holds. Only the curve that is read is
/// needed.
struct UpgradableValue {
  IntValue* level = nullptr;
  UpgradeProgressionCurveInt* upgradeCurveInt = nullptr;
  UpgradeProgressionCurveFloat* upgradeCurveFloat = nullptr;

  int GetMyValueInt() const { return upgradeCurveInt->GetValueAtLevel(level->Value); }
  float GetMyValueFloat() const { return upgradeCurveFloat->GetValueAtLevel(level->Value); }
};

/// The same, and at any other level too.
struct CurveReader : UpgradableValue {
  int GetMyLevel() const { return level->Value; }
  int GetMyValueCustomInt(int at) const { return upgradeCurveInt->GetValueAtLevel(at); }
  float GetMyValueCustomFloat(int at) const { return upgradeCurveFloat->GetValueAtLevel(at); }
};

/// A level that is bought with a currency, at a price that follows a curve.
struct UpgradeScriptable {
  ValueAsset<int>* currencyInt = nullptr;
  ValueAsset<int>* level = nullptr;
  UpgradeProgressionCurveInt* priceCurveUpgradeInt = nullptr;
  /// After every Upgrade, paid for or not.
  Callbacks<> OnUpgradeTried;

  bool CanUpgrade() const;
  void Upgrade();
  /// For free.
  void ManualForcedUpgrade();

 private:
  int Price() const { return priceCurveUpgradeInt->GetValueAtLevel(level->Value); }
  bool TryPay();
};

}  // namespace dorvent::core
