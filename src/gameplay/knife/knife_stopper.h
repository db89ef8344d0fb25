#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/knife/stoppable.h"

namespace dorvent::engine {
struct Finger;
}

namespace dorvent::gameplay {

/// Passes taps on to the moving parts of the knife, while the level is being played.
class KnifeStopper final : public Component {
 public:
  /// The jump that starts a level, whose tap goes to the menu instead of to the knife.
  void InitialKick();
  void MoveKnife();
  void StopKnife();
  /// Stops the knife, and stops listening for taps.
  void TotalStop();

  /// Does nothing if it is listening already.
  void AddTouchListeners();
  void RemoveTouchListeners();
  void OnGameReadyToStartReadTouches();
  bool ready() const { return readyTOGO; }
  bool listening() const { return touchesSubscribed; }

 private:
  void OnStart() override;
  void OnDisable() override;

  Routine StartSequence();
  void TouchActionPerformed(const Finger& finger);
  void DoHaptics();

  std::vector<Handle<IStoppable>> knifeStoppables;
  bool touchesSubscribed = false;
  bool readyTOGO = false;
};

}  // namespace dorvent::gameplay
