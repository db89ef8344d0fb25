#pragma once

#include <vector>

#include "bonus/wheel_of_fortune/wheel_of_fortune_config.h"
#include "engine/scene/component.h"

namespace dorvent::core {
class GameEvent;
class Rotate;
}  // namespace dorvent::core

namespace dorvent::bonus {

class WheelPartHandler;

/// The spinning wheel of the wheel level. It stops when the knife sticks in a prize.
class WheelLevelController final : public Component {
 public:
  /// Deals the config's prizes out to the segments and sets the wheel turning.
  void Setup();
  void OnHit(const WheelPart& part);
  void OnWon();
  /// Another spin: the wheel turns again and every segment stops blinking.
  void LevelRestart();

  /// The prize segments, one for each entry of the config's WheelParts.
  std::vector<Handle<WheelPartHandler>> Parts;
  core::GameEvent* OnHitEvent = nullptr;
  core::GameEvent* OnWonEvent = nullptr;
  Handle<core::Rotate> Rotator;
  Handle<Object> WinEffect;

 private:
  void OnCreate() override;

  TaskHandle winning_;
};

/// On the root of the wheel level.
class WheelHolder final : public Component {
 public:
  Handle<WheelLevelController> controller;
};

}  // namespace dorvent::bonus
