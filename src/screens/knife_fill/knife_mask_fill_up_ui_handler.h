#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Shows the level's share flowing into the next knife when it starts, and unlocks the knife once
/// it is full.
class KnifeMaskFIllUpUIHandler final : public Component {
 public:
  static constexpr int maxFillLevelsToUnlock = 4;

  /// Adds one level's share and saves it, ahead of its being shown.
  static void EarnShare();

  /// Shows the next knife as far as it is filled already.
  void ShowProgress();
  /// Adds another level's share.
  void OnFillUpMorePlyaed();
  void RefreshShop();

  Handle<ui::Image> maskKnifeIcon;
  Handle<ui::Image> fillUpImage;  ///< The silhouette that covers what is not filled yet.
  Handle<ui::Text> percentageTextKnifeFIll;
  float fillUpTime = 1;
  Callbacks<> OnUnlocked;
  /// After every fill, and after OnUnlocked.
  Callbacks<> onFilled;

 private:
  void OnStart() override;

  Routine Fill();
  void WriteProgress();
  void Unlock();

  core::FloatValue& knifeTotlUnlockProgress = Values().knifeTotlUnlockProgress;
  core::IntValue& unlockedKnife = Values().currentlyUnlockedKnife;
  core::IntValue& selectedItemBlade = Values().selectedKnife;
  core::BoolValue& allItemsUnlocked = Values().allItemsUnlocked;
  /// What is still to be shown of the last share.
  float currentFIllUpPercentage = 1;
};

}  // namespace dorvent::screens
