#pragma once

#include "engine/scene/component.h"
#include "gameplay/knife/landing_spots.h"

namespace dorvent::core {
class GameEvent;
}

namespace dorvent::gameplay {

/// Announces and celebrates the knife's landing on anything beneath its object.
class SafePointReached final : public Component, public CheckpointPiece {
 public:
  void OnCheckPointReached() override;
  void PlayCheckpointReachedEffects() override;

  Callbacks<> OnSafePointReached;
  /// Optional. Raised with the restart position.
  core::GameEvent* OnCheckPointReachedEvent = nullptr;
  /// Optional.
  core::GameEvent* OnSafePointReachedEvent = nullptr;
  Handle<Object> restartPosition;

  // Each is optional, and inactive until the arrival.
  Handle<Object> arrivalFlag;
  Handle<Object> conffeti;
  Handle<Object> text;
};

}  // namespace dorvent::gameplay
