#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class VirtualCamera;
}

namespace dorvent::gameplay {

class KnifeMover;

/// A trigger that catches the knife, holds it before a wheel, and throws it at the player's tap.
/// The knife flies until the level is over or it sticks in something.
class SpinWheelEndgameKnifeControll final : public Component, public ContactListener {
 public:
  /// Leaves the thrown knife's model on the wheel, and holds a copy ready.
  void OnExtraThrowPlayed();
  /// A tap now would throw.
  bool readyToThrow() const { return knifeAwaits && listening_; }

  Callbacks<> OnKnifeEnteredTheEnd;
  Callbacks<> OnKnifeThrown;
  /// Taps count once the main camera stands here.
  Handle<VirtualCamera> cmv_EndCam;
  Handle<Object> tapToThrow;
  Handle<Object> knifeHoldPoint;
  Handle<Object> wheel;
  float knifeFlightSpeed = 10;
  /// It goes no farther than this from the hold point, even if its landing is kept waiting.
  float longestFlight = 100;

 private:
  void OnEnable() override;
  void OnDisable() override { Listen(false); }
  void OnTriggerEnter(Collider& other) override;

  void StartHolding();
  Routine AwaitCamera();
  Routine HoldAndThrow();
  void MoveTowardHoldPoint(float share);
  void Listen(bool listen);
  void TouchActionPerformed();

  Handle<KnifeMover> player;
  bool knifeAwaits = false;
  /// The thrown knife has stuck in something that holds it.
  bool landed_ = false;
  bool listening_ = false;
};

}  // namespace dorvent::gameplay
