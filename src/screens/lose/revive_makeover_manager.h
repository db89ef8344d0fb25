#pragma once

#include "core/events/game_events.h"
#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "engine/ui/words.h"
#include "services/screen_services.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::gameplay {
class CheckPointRestart;
class KnifeMover;
}  // namespace dorvent::gameplay

namespace dorvent::screens {

/// The forgiving answer to a death: the first restart is free even without a checkpoint, and every
/// later death is offered an extra life.
class ReviveMakeoverManager final : public core::SingletonMB<ReviveMakeoverManager>,
                                    public services::ReviveService {
 public:
  static bool IsFeatureActive();

  void OnLevelGenerated();
  /// At a death, and again once an extra life has been paid for.
  void OnGameRestartRequest() override;
  /// Puts the knife back at the last checkpoint, or else at the start.
  void InvokedRestart();

  Handle<gameplay::CheckPointRestart> checkPointRestart;
  Handle<gameplay::KnifeMover> mover;
  /// A restart holds the knife while it counts "3, 2, 1, GO!".
  bool counterActive = false;
  Handle<Object> rayBlocker;  ///< Holds the counter's label.
  Handle<ui::Text> counterText;

 private:
  Routine RunCounter();
  void ShowCount(ui::Words words, std::string_view sound);

  core::BoolValue& useExtraLifeRw = Values().useRewardAdds;
  core::GameEvent& onGameFailed = Events().OnGameFailed;
  core::GameEvent& onExtraLifeRequest = Events().OnExtraLifeRequest;
  Quat _knifeStartRotation = Euler(160, 0, 0);
  Vec3 _knifeStartPos;
};

}  // namespace dorvent::screens
