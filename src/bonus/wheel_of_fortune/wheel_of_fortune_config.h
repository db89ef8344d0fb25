#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine {
class Json;
}
namespace dorvent::core {
class GameEvent;
class IntValue;
}  // namespace dorvent::core

namespace dorvent::bonus {

enum class WheelPartType { Coin = 0, Skin = 1 };

/// The prize of one segment of the wheel.
struct WheelPart {
  WheelPartType Type = WheelPartType::Coin;
  int Amount = 0;     ///< Coins of a coin segment, and of a knife segment that falls back to coins.
  int SkinId = 0;     ///< The authored shop ID of the knife of a knife segment.
  ui::Sprite Sprite;  ///< The knife's icon.
  /// Set when a knife segment had to become a coin segment, since every knife is owned.
  bool ChangedToCoin = false;

  /// The same prize, not fallen back.
  WheelPart Clone() const;
};

/// What a designer tunes of the wheel: one of the two entries of assets/wheel_of_fortune.json.
struct WheelOfFortuneConfig {
  static constexpr std::string_view kFile = "wheel_of_fortune.json";

  /// Throws DataError naming the file and the field.
  static WheelOfFortuneConfig Read(const engine::Json& json);

  int AppearanceInterval = 1;   ///< Levels between two offers of the wheel.
  float WonPanelDelay = 0.35f;  ///< Seconds from the knife sticking in a prize to the win panel.
  core::IntValue* PlayerLevel = nullptr;
  /// Raised when the pay panel opens, and when it is closed without paying.
  core::GameEvent* OnExitMainMenu = nullptr;
  core::GameEvent* OnEnterMainMenu = nullptr;
  int EntranceFee = 400;     ///< Coins.
  float RotationAngle = 90;  ///< Degrees a second about the course axis, at speed 1.
  float RotationSpeed = 1;
  float NoThanksButtonWaitDuration = 3;  ///< Seconds before the pay panel may be refused.
  /// The wheel level, with a WheelHolder on its root.
  Template Level;
  /// One prize for each segment, in the order of the level's segments.
  std::vector<WheelPart> WheelParts;
};

/// Both configurations, read on first use; the second serves while the economy is balanced.
struct WheelOfFortuneConfigAsset {
  WheelOfFortuneConfigAsset();

  WheelOfFortuneConfig wheelOfFortuneConfig;
  WheelOfFortuneConfig wheelOfFortuneConfigEconomyBalance;
};

}  // namespace dorvent::bonus
