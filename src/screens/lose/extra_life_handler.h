#pragma once

#include "core/events/game_events.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
}

namespace dorvent::screens {

/// The panel that offers an extra life. Its countdown starts when it is activated; if that runs
/// out, or there is no video, the level is lost.
class ExtraLifeHandler final : public Component {
 public:
  /// Asks for the video, and closes the panel.
  void SecondChanceTaken();
  /// Loses the level, and closes the panel.
  void Decline();
  /// Only with the MiniGameBugFix switch on.
  void StopRoutine();

  float decisionLimit = 5;  ///< Seconds.
  Handle<ui::Image> countDownimg;
  /// With the whole seconds that are left, whenever they change.
  Callbacks<int> onSecondsLeft;

 private:
  void OnEnable() override { StartRoutine(CountDown()); }
  Routine CountDown();

  core::GameEvent& OnGameFailed = Events().OnGameFailed;
  core::GameEvent& OnRewardedVideoClicked = Events().OnRewardedVideoClicked;
  core::GameEvent& OnExtraLifeDeclined = Events().OnExtraLifeDeclined;
};

}  // namespace dorvent::screens
