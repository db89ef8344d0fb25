#pragma once

#include <vector>

#include "bonus/flying_chest/flying_chest_config.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "gameplay/course/course_flight.h"

namespace dorvent::engine {
class ParticleSystem;
}
namespace dorvent::gameplay {
class BlipManager;
}

namespace dorvent::bonus {

/// A treasure chest on wings that flies along the course ahead of the knife, bobbing and flapping,
/// and flies off when it is cut. It vanishes at the end of the course or of its time.
class FlyingChest final : public Component, public ContactListener {
 public:
  static constexpr float reachDistance = gameplay::CourseFlight::kReachDistance;

  /// `path` is the course's. Logs "Player null" or "config null", and goes on.
  void Setup(const FlyingChestConfig* configuration, Handle<Object> target,
             const std::vector<Vec3>& path);
  void OnGameStart();
  /// Cut: it opens, stops, and flies away.
  void Stop();
  void Disappear();
  /// Takes the model's colliders out of play.
  void PreDeactivate();
  void Deactivate();
  /// Where the lid is.
  Vec3 GetModelPosition() const;

  bool flying() const { return flying_; }
  /// The length of the course's path, in units.
  float horizontalDistance() const { return flight_.length(); }
  float travelTime() const { return flight_.travelTime(); }
  float currentSpeed() const { return currentSpeed_; }
  int targetPoint() const { return flight_.targetPoint(); }
  Vec3 pathPosition() const { return flight_.position(); }
  Vec3 leftWingAngles() const;

  Handle<Object> Cap;
  Handle<Object> WingRight;
  Handle<Object> WingLeft;
  Handle<ParticleSystem> MovementCoinParticle;
  Handle<Object> CollectParticle;

 private:
  void OnCreate() override;
  void Update() override;
  void OnCollisionEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void Bob();
  void Flap(float ratio);
  void Blip();

  const FlyingChestConfig* config = nullptr;
  Handle<Object> player;
  bool flying_ = false;
  float currentSpeed_ = 0;
  float verticalDirection = 1;
  float currentVerticalDistance = 0;
  float currentVerticalSpeed = 0;
  Handle<gameplay::BlipManager> blipManager;
  gameplay::CourseFlight flight_;
  Handle<Object> model;
  Handle<Object> verticalMover;
  float flapTimer = 0;
  Vec3 flapFromAngle{0};
  Vec3 flapToAngle{0};
  float flapSpeed = 0;
  engine::Curve currentSpeedCurve;
  Tween bob_;
  Random random_{132};
};

}  // namespace dorvent::bonus
