#pragma once

#include <string_view>

#include "core/values/game_values.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace dorvent::progression {

/// Designer values of world progression.
struct WorldProgressionConfig {
  core::IntValue& playerLevel = Values().playerLevel;  ///< 0-based; shown plus one.
  /// Raised as a world's last level is won, and consumed at the next first level of a world.
  core::BoolValue& worldUnlockPanelNeedShow = Values().worldUnlockPanelNeedShow;
  ui::Sprite endGameIcon = "🏆";
  float popupMoveAnimationTime = 0.2f;      ///< Seconds.
  float sliderFillingAnimationTime = 0.5f;  ///< Seconds.
  float levelTextPopAnimationScaleMultiplier = 1.3f;
  // Language keys.
  std::string_view endGamePanelHeaderText = "worlds.congratulations";
  std::string_view endGamePanelInfoText = "worlds.all_unlocked";
  Color dottedProgressFillColor;
};

}  // namespace dorvent::progression
