#pragma once

#include "engine/ui/pointer.h"

namespace dorvent::core {
class GameEvent;
}

namespace dorvent::gameplay {

class KnifeStopper;

/// The tap area of a level that is entered from the menu by other means than the start tap, such as
/// the wheel of fortune. Its first child is the tap hint.
class TapLogic final : public ui::PointerHandler {
 public:
  /// Clears the menu away and waits for the first tap.
  void StartListenForTap();
  void DisableTabListening() { startListenForTap = false; }
  /// Frees the knife for another go.
  void OnRestartLevel();

  void OnPointerDown(const Finger& finger) override;

  Handle<Object> PreStartScreen;
  Handle<Object> InGameScreen;
  Handle<Object> ShopButton;
  Handle<Object> Money;
  Handle<gameplay::KnifeStopper> KnifeStopper;
  core::GameEvent* LevelStartRequestEvent = nullptr;

 private:
  void OnEnable() override;
  /// The hint shows whenever a throw is awaited: before the first, and each time the knife is
  /// back at rest.
  void Update() override;

  void AwaitFirstTap();

  float tapDelay = 0;  ///< The time from which taps count.
  bool startListenForTap = false;
  bool initialKick = false;
};

}  // namespace dorvent::gameplay
