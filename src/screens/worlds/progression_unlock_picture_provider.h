#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
}

namespace dorvent::screens {

/// Shows the icon of the selected knife, which is the one that a progression has just unlocked.
class ProgressionUnlockPictureProvider final : public Component {
 public:
  Handle<ui::Image> knifeDisplayImage;

  /// Does nothing without a knife shop.
  void OnKnifeUnlocked();

 private:
  void OnStart() override { OnKnifeUnlocked(); }

  core::IntValue& selectedShopItemID = Values().selectedKnife;
};

}  // namespace dorvent::screens
