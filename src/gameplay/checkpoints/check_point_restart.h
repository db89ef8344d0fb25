#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

class KnifeMover;

/// Keeps the last checkpoint, and answers a death with a free restart, the offer of an extra life
/// or the failure of the level.
class CheckPointRestart final : public Component {
 public:
  void OnCheckPointReached(Vec3 restartPosition);
  /// Called at a death, and again once an extra life has been paid for.
  void RestartTOCheckPoint();
  /// Puts the knife back, and uses the checkpoint up.
  void InvokedRestart();
  /// Brings the knife back to life, at rest in that pose.
  void PutKnifeAt(Vec3 position, Quat rotation);

  Quat kniferRotation = Euler(160, 0, 0);
  Vec3 knifePosition;
  bool hasSave = false;
  bool requestedExtraLife = false;

 private:
  void OnCreate() override;

  Routine DelayRestart(float seconds);
  /// What was cut before the death, on the track and on the ground, is gone when the knife is back.
  static void ClearAwayPieces();

  Handle<KnifeMover> mover;
  bool used = false;  ///< An extra life was offered: no further checkpoint is stored.
};

}  // namespace dorvent::gameplay
