#pragma once

#include <vector>

#include "bonus/flying_boss/boss_reaction_animator.h"
#include "bonus/flying_boss/flying_boss_config.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "gameplay/course/course_flight.h"

namespace dorvent::engine {
class Collider;
class ParticleSystem;
class SphereCollider;
}  // namespace dorvent::engine

namespace dorvent::bonus {

class FlyingBossHealthBar;

/// One of the boss's two shells.
class BossShield final : public Component {
 public:
  /// Breaks it: gone, no longer touchable, in a burst.
  void Hit();

  Handle<engine::Collider> Collider;
  Handle<Object> Body;
  Handle<ParticleSystem> DestroyEffect;
};

/// The boss of a level: it flies along the course ahead of the knife, bobbing, faster and faster.
/// The knife's touches break its two shields and then kill it; after each of the first two it flees
/// for a while, flashing and grinning, and cannot be touched. It vanishes if it reaches the end of
/// the course or runs out of time.
class FlyingBoss final : public Component, public ContactListener {
 public:
  static constexpr int kHealth = 3;
  /// A point counts as reached this close.
  static constexpr float reachDistance = gameplay::CourseFlight::kReachDistance;
  /// Seconds of game time in which a second touch counts for nothing.
  static constexpr float kHitCooldown = 0.3f;
  /// Seconds that it stays in sight once dead.
  static constexpr float kDeathSeconds = 1;
  static constexpr float kSquashSeconds = 0.4f;

  /// `path` is the course's, read as it is now and whenever it changes. Logs "Player null" or
  /// "config null" for a missing holder or configuration, and goes on. Hands out its health bar.
  void Setup(const FlyingBossConfig* configuration, Handle<Object> playerHolder,
             const std::vector<Vec3>& path, Handle<FlyingBossHealthBar>& bar);
  void OnGameStart();
  /// A touch of the knife. Counts as a hit unless the boss is dead, fleeing or just hit.
  void Hit();
  /// Draws the next bob, while it flies.
  void RefreshVerticalMovement();
  void Disappear();

  bool flying() const { return flying_; }
  bool runaway() const { return runaway_; }
  int hitCount() const { return hitCount_; }
  float travelTime() const { return flight_.travelTime(); }
  float levelDistance() const { return flight_.length(); }
  float currentSpeed() const { return currentSpeed_; }
  int targetPoint() const { return flight_.targetPoint(); }
  Vec3 pathPosition() const { return flight_.position(); }
  const engine::Curve& currentSpeedCurve() const { return currentSpeedCurve_; }
  FaceExpression currentFace() const { return currentFace_; }

  Handle<Object> Model;
  Handle<Object> VerticalMover;
  Handle<BossShield> FirstShield;
  Handle<BossShield> SecondShield;
  Handle<SphereCollider> ModelCollider;
  Handle<ParticleSystem> HitParticle;
  Handle<ParticleSystem> KillParticle;
  Handle<Object> ReactionAnimator;
  Handle<FlyingBossHealthBar> healthBar;
  LayerMask PlayerLayer = 0;

 private:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collider& other) override;

  void SetFace(FaceExpression face);
  /// Squashes the body at a hit.
  void Squash();
  void RunAway();
  void EndRunaway(int hitsThen);

  const FlyingBossConfig* config = nullptr;
  Handle<Object> player;
  gameplay::CourseFlight flight_;
  engine::Curve currentSpeedCurve_;
  bool flying_ = false;
  float currentSpeed_ = 0;
  float verticalDirection = 1;
  float currentVerticalDistance = 0;
  float currentVerticalSpeed = 0;
  int hitCount_ = 0;
  bool runaway_ = false;
  Handle<BossReactionAnimator> reactionAnimator;
  FaceExpression currentFace_ = FaceExpression::Happy;
  TaskHandle _canHitCoroutine;
  bool _canHit = true;
  Tween bob_;
  Random random_{105};
};

}  // namespace dorvent::bonus
