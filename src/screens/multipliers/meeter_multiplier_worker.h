#pragma once

#include <vector>

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::screens {

/// A needle swings over a dial of multipliers. A video adds that many times the level's score.
class MeeterMultiplierWorker final : public Component {
 public:
  void OnMultiplierChoosen();

  Handle<ui::Text> scoreText;
  Handle<Object> rotatingNeedle;
  /// In equal zones from the first angle to the second.
  std::vector<int> multipliers;
  float minAngle = -90;
  float maxAngle = 90;
  float needleSpeed = 3;  ///< Radians of the sine a second.
  /// The video has ended, one way or the other, and the level is being left.
  Callbacks<> onFinished;

 private:
  void OnEnable() override { StartRoutine(Swing()); }

  Routine Swing();
  /// The score times the multiplier at the needle.
  int ScoreAtNeedle() const;
  static int CatchUp(int shown, int target);
  void OnAddFinished(bool vlue);

  core::IntValue& inGameScore = Values().inGameScore;
  core::IntValue& extraScore = Values().extraScore;
  float zRotation = 0;
  int possibleScore = 0;
  int resultScore = 0;
  bool stop = false;
};

}  // namespace dorvent::screens
