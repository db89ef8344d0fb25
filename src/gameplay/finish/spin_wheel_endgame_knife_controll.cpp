#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"

#include "core/values/game_values.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/template.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"

namespace dorvent::gameplay {
namespace {

constexpr float kHoldRate = 4;
constexpr float kArrivedWithin = 1e-5f;

}  // namespace

void SpinWheelEndgameKnifeControll::OnExtraThrowPlayed() {
  OnKnifeEnteredTheEnd.Invoke();
  Object& models = *player->rotor;
  if (models.childCount() > 0) {
    Object& thrown = models.child(0);
    CopyLook(thrown, &models).SetName("reinstantiatedknife");
    thrown.SetParent(wheel.get());
  }
  player->object().SetParent(nullptr);
  MoveTowardHoldPoint(1);
  Values().gameOver.SetMyValue(false);
  StartHolding();
}

void SpinWheelEndgameKnifeControll::OnEnable() {
  player = Find<KnifeMover>();
  if (const auto checker = player->object().GetComponent<KnifeCollisionChecker>()) {
    checker->OnSafeSpotStab.RemoveAllOf(this);
    checker->OnSafeSpotStab.Add(this, [this] { landed_ = true; });
  }
}

void SpinWheelEndgameKnifeControll::OnTriggerEnter(Collider& other) {
  const auto stopper = other.object().GetComponentInParent<KnifeStopper>();
  if (!stopper || knifeAwaits || Values().gameOver.Value) return;
  OnKnifeEnteredTheEnd.Invoke();
  stopper->TotalStop();
  player->myRigid->SetUseGravity(false).SetKinematic();
  StartHolding();
}

void SpinWheelEndgameKnifeControll::StartHolding() {
  StopAllRoutines();
  knifeAwaits = true;
  tapToThrow->SetActive(true);
  StartRoutine(AwaitCamera());
  StartRoutine(HoldAndThrow());
}

Routine SpinWheelEndgameKnifeControll::AwaitCamera() {
  co_await Until([this] {
    const Vec3 camera = Camera::Main()->object().position();
    return glm::distance(camera, cmv_EndCam->object().position()) < kArrivedWithin;
  });
  Listen(true);
}

Routine SpinWheelEndgameKnifeControll::HoldAndThrow() {
  while (knifeAwaits) {
    MoveTowardHoldPoint(kHoldRate * Time::Delta());
    co_await NextFrame();
  }

  // A knife that was caught far above may not quite have arrived, and would miss the wheel.
  MoveTowardHoldPoint(1);
  tapToThrow->SetActive(false);
  Object& knife = player->object();
  const Vec3 farthest = knife.position() + kForward * longestFlight;
  // In physics steps, so that it meets what lies on its way in the order in which it gets there.
  // Only what it sticks in on its way ends the flight, not the track that it was caught on.
  landed_ = false;
  while (!Values().gameOver.Value && !landed_) {
    co_await NextPhysicsStep();
    knife.SetPosition(MoveTowards(knife.position(), farthest, knifeFlightSpeed * Time::Delta()));
  }

  // A knife that is followed by another has been replaced by now, and this one is left behind.
  knife.SetParent(wheel.get());
  Listen(false);
}

void SpinWheelEndgameKnifeControll::MoveTowardHoldPoint(float share) {
  Object& knife = player->object();
  const Quat aimed(kUp, Normalized(glm::cross(kRight, knifeHoldPoint->up())));
  knife.SetRotation(Nlerp(knife.rotation(), aimed, share));
  knife.SetPosition(Lerp(knife.position(), knifeHoldPoint->position(), share));
}

void SpinWheelEndgameKnifeControll::Listen(bool listen) {
  listening_ = listen;
  auto& fingerDown = Shared<Touch>().OnFingerDown;
  fingerDown.RemoveAllOf(this);
  if (listen) fingerDown.Add(this, &SpinWheelEndgameKnifeControll::TouchActionPerformed);
}

void SpinWheelEndgameKnifeControll::TouchActionPerformed() {
  if (std::exchange(knifeAwaits, false)) OnKnifeThrown.Invoke();
}

}  // namespace dorvent::gameplay
