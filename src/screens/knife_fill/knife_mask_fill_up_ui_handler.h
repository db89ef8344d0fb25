#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Fills the next knife by one level's share when it starts, and unlocks the knife once it is full.
class KnifeMaskFIllUpUIHandler final : public Component {
 public:
  /// Shows the next knife as far as it is filled already.
  void ShowProgress();
  /// Adds another level's share.
  void OnFillUpMorePlyaed();
  void RefreshShop();

  Handle<ui::Image> maskKnifeIcon;
  Handle<ui::Image> fillUpImage;  ///< The silhouette that covers what is not filled yet.
  Handle<ui::Text> percentageTextKnifeFIll;
  float fillUpTime = 1;
  int maxFillLevelsToUnlock = 4;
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
  /// What is still to be added of one level's share. Each level begins with a whole one.
  float currentFIllUpPercentage = 1;
};

}  // namespace dorvent::screens
