/*
 * Flies the chest along the course and takes it away again. Setup places it and picks its speed
 * curve, OnGameStart sets it flying, and Stop or Disappear ends the flight. While flying_ is set,
 * Update moves the root by the CourseFlight and a chain of tweens bobs the child below it, so the
 * two motions add up instead of overwriting each other. Clearing flying_ halts both.
 */
#include "bonus/flying_chest/flying_chest.h"

#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/shared.h"
#include "gameplay/course/blip_manager.h"

namespace dorvent::bonus {

void FlyingChest::OnCreate() {
  if (object().childCount() > 0) verticalMover = object().child(0);
  if (verticalMover && verticalMover->childCount() > 0) model = verticalMover->child(0);
  if (model && model->childCount() > 0) {
    blipManager = model->child(0).GetComponentInChildren<gameplay::BlipManager>(Inactive::Include);
  }
  // The flying_ test spares the trail of a chest that is already under way.
  if (MovementCoinParticle && !flying_) MovementCoinParticle->Stop();
}

// Goes on without a target or a config. With no target the path begins from the flight's own
// position; with no config the chest is shown but Update returns at once, so it stays where it is.
void FlyingChest::Setup(const FlyingChestConfig* configuration, Handle<Object> target,
                        const std::vector<Vec3>& path) {
  if (!target) LogError("Player null");
  if (!configuration) LogError("config null");
  config = configuration;
  player = std::move(target);
  // Seeds a sequence of its own from the shared generator, and the bobbing draws from that.
  random_ = Random(Rng().Next());
  if (object().childCount() > 0) verticalMover = object().child(0);
  if (verticalMover && verticalMover->childCount() > 0) model = verticalMover->child(0);

  if (player) object().SetPosition(player->position());
  if (config && model)
    model->SetLocalPosition({0, config->StartingDistanceY, config->StartingDistanceX});

  const Vec3 start = player ? player->position() : flight_.position();
  if (config) {
    flight_.Begin(path, start, config->StartingHorizontalSpeed, config->FinalHorizontalSpeed);
  } else {
    flight_.Begin(path, start, 0, 0);
  }

  object().SetActive(true);
  if (!config) return;
  // The wings swing evenly about their rest pose: with the default angles from (0, -12, -38) to
  // (0, 12, 38) degrees.
  flapToAngle = {0, config->FlapAngleHorizontal, config->FlapAngleVertical};
  flapFromAngle = -flapToAngle;
  if (!config->SpeedOverLevel.empty()) {
    const int drawn = Rng().Range(0, static_cast<int>(config->SpeedOverLevel.size()));
    currentSpeedCurve = config->SpeedOverLevel[static_cast<std::size_t>(drawn)];
  }
}

// flying_ has to be set before Bob is called, because Bob returns at once without it.
void FlyingChest::OnGameStart() {
  if (MovementCoinParticle) MovementCoinParticle->Play();
  flying_ = true;
  Bob();
}

// Makes one bob and calls itself when that ends, until flying_ is cleared. The target is a height
// about the mover's origin, not a step from where it is, so bobs cannot add up and drift away.
// currentVerticalSpeed serves as the tween's duration: a draw of 0.6 and 0.9 with direction -1
// goes to -0.6 in 0.9 seconds. Both lie above the middles, 0.45 and 0.75, so that bob also plays
// the coin trail.
void FlyingChest::Bob() {
  if (!flying_ || !config || !verticalMover) return;
  currentVerticalDistance = random_.Range(config->VerticalDistanceMin, config->VerticalDistanceMax);
  currentVerticalSpeed = random_.Range(config->VerticalSpeedMin, config->VerticalSpeedMax);
  const float middleDistance = (config->VerticalDistanceMin + config->VerticalDistanceMax) / 2;
  const float middleSpeed = (config->VerticalSpeedMin + config->VerticalSpeedMax) / 2;
  // A long, high swoop sheds a fresh trail of coins.
  if (currentVerticalDistance > middleDistance && currentVerticalSpeed > middleSpeed &&
      MovementCoinParticle) {
    MovementCoinParticle->Play();
  }
  verticalDirection = random_.Range(0, 2) == 0 ? -1.0f : 1.0f;
  bob_ = TweenLocalMove(*verticalMover, Axis::Y, verticalDirection * currentVerticalDistance,
                        currentVerticalSpeed)
             .SetEase(verticalDirection > 0 ? config->VerticalAnimationUp
                                            : config->VerticalAnimationDown)
             .SetOwner(this)
             .OnComplete([this] { Bob(); });
}

void FlyingChest::Update() {
  if (!config) return;
  if (config->FlapWhenIdle) Flap(0.5f);
  if (!flying_) return;
  // At the end of the course it is gone, as it is when its time runs out.
  if (!flight_.Tick(Time::Delta())) {
    Disappear();
    return;
  }
  // The curve is read at the flight's progress and scales between the two speeds: with 3.4 and
  // 5.8, a value of 0.5 gives 4.6 units a second. The clamp keeps a curve that overshoots within
  // those speeds.
  const float ratio = currentSpeedCurve.Evaluate(flight_.progress());
  currentSpeed_ = config->StartingHorizontalSpeed +
                  std::clamp(ratio, 0.0f, 1.0f) *
                      (config->FinalHorizontalSpeed - config->StartingHorizontalSpeed);
  const float step = Time::Delta() * currentSpeed_;
  flight_.Advance(step);
  // Only on the way to the first point does the model sink from its starting height to the
  // cruising one, by default from 3.5 to 2.6, while staying 6 ahead. It uses the same step as the
  // flight, so the drop is spread over 0.9 units of travel.
  if (flight_.targetPoint() == 0 && model) {
    model->SetLocalPosition(MoveTowards(
        model->localPosition(), {0, config->DefaultDistanceY, config->StartingDistanceX}, step));
  }
  object().SetPosition(flight_.position());
  Flap(ratio);
}

// The speed range runs backwards: a ratio of 0 gives FlapSpeedMax and 1 gives FlapSpeedMin, so the
// chest beats its wings more slowly the faster it flies. With the defaults, 0.5 gives 2.5 beats a
// second. The right wing takes the negated angles and so mirrors the left.
void FlyingChest::Flap(float ratio) {
  flapTimer += Time::Delta();
  flapSpeed = config->FlapSpeedMax +
              std::clamp(ratio, 0.0f, 1.0f) * (config->FlapSpeedMin - config->FlapSpeedMax);
  const float t = std::clamp(config->FlapCurve.Evaluate(flapTimer * flapSpeed), 0.0f, 1.0f);
  const Vec3 angles = flapFromAngle + (flapToAngle - flapFromAngle) * t;
  if (WingLeft) WingLeft->SetLocalRotation(Euler(angles));
  if (WingRight) WingRight->SetLocalRotation(Euler(-angles));
}

// Works out the angles of the last Flap again without moving the timer on. Needs a config.
Vec3 FlyingChest::leftWingAngles() const {
  const float t = std::clamp(config->FlapCurve.Evaluate(flapTimer * flapSpeed), 0.0f, 1.0f);
  return flapFromAngle + (flapToAngle - flapFromAngle) * t;
}

void FlyingChest::OnCollisionEnter(Collider& /*other*/) {
  Blip();
}

void FlyingChest::OnTriggerStay(Collider& /*other*/) {
  Blip();
}

void FlyingChest::Blip() {
  if (blipManager) blipManager->ColorBlipOnce();
}

// Needs a config. The bob is killed and flying_ cleared before the fly-away starts; otherwise
// Update would go on setting the root's position against the tween. The lid opens in
// ChestOpenDuration and the fly-away takes twice that, 0.6 and 1.2 seconds by default, after which
// the object is deactivated.
void FlyingChest::Stop() {
  if (CollectParticle) CollectParticle->SetActive(true);
  if (MovementCoinParticle) MovementCoinParticle->object().SetActive(false);
  if (verticalMover) KillTweens(*verticalMover);
  KillTweens(object());
  bob_.Kill();
  flying_ = false;
  if (Cap)
    TweenLocalRotate(*Cap, Euler(-110, 0, 0), config->ChestOpenDuration).SetEase(Ease::OutBack);
  // Up by the distance ahead and on by the height: the fly-away crosses the two.
  TweenLocalMove(object(), {0, config->StartingDistanceX, config->StartingDistanceY},
                 2 * config->ChestOpenDuration)
      .SetRelative()
      .SetEase(Ease::InQuad)
      .OnComplete([this] { Deactivate(); });
}

// The end for a chest that was not cut: no lid, no burst and no fly-away.
void FlyingChest::Disappear() {
  object().SetActive(false);
  currentSpeed_ = 0;
  flying_ = false;
}

void FlyingChest::PreDeactivate() {
  if (!model) return;
  for (const Handle<Collider>& collider :
       model->GetComponentsInChildren<Collider>(Inactive::Include)) {
    collider->object().SetLayer(0);
    collider->SetEnabled(false);
  }
}

void FlyingChest::Deactivate() {
  object().SetActive(false);
}

// Falls back to the root, which lies below and behind the model by the model's offset.
Vec3 FlyingChest::GetModelPosition() const {
  return Cap ? Cap->position() : object().position();
}

}  // namespace dorvent::bonus
