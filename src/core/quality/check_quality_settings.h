#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Maps a running average of the frame rate straight onto the quality levels, also in mid-level.
/// An alternative to FpsController: a scene carries one or the other.
class CheckQualitySettings final : public Component {
 public:
  void SetLowQuality();

  float averageUpdateInterval = 10;  ///< Unscaled seconds.

 private:
  void OnStart() override;
  void Update() override;

  /// Sets the level for the last average, unless that is `present`.
  void FollowAverage(int present);

  IntValue& lastAverageFrames = Values().lastAverageFrames;
  IntValue& qualityIndex = Values().qualityIndex;
  float framesCounterScaled = 0;
  int totalFrames = 0;
  float nextAverageReading = 0;
};

}  // namespace dorvent::core
