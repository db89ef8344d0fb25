#pragma once

#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::screens {

/// Starts the level over.
class RestartButton final : public Component {
 public:
  /// Restarts, after an interstitial if the player's cohort has one here.
  void OnButtonClicked();
  void Restart();

 private:
  core::BoolValue& m_UseFSOnRestart = Values().useFSOnRestart;
  core::GameEvent& m_GameEvent = Events().OnRestartClicked;
  bool clicked_ = false;
};

}  // namespace dorvent::screens
