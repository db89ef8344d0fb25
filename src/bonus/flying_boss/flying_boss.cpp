/*
 * Flies the boss along the course and takes it through three hits. Setup ties it to its
 * configuration and path, OnGameStart lets it move, and Update then sets the speed and advances
 * the flight. Hit drives the rest: at most one of the first shield, second shield and body has its
 * collider on, and RunAway with its delayed EndRunaway passes the turn to the next. The third hit
 * reports to the manager, and Disappear ends both that path and a flight that has run out.
 */
#include "bonus/flying_boss/flying_boss.h"

#include "bonus/flying_boss/flying_boss_health_bar.h"
#include "bonus/flying_boss/flying_boss_manager.h"
#include "bonus/flying_boss/layer_mask_util.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/shared.h"

namespace dorvent::bonus {

void BossShield::Hit() {
  core::RequestSound("shield_break");
  if (Body) Body->SetActive(false);
  if (Collider) Collider->SetEnabled(false);
  if (DestroyEffect) {
    DestroyEffect->object().SetActive(true);
    DestroyEffect->Play();
  }
}

void FlyingBoss::Setup(const FlyingBossConfig* configuration, Handle<Object> playerHolder,
                       const std::vector<Vec3>& path, Handle<FlyingBossHealthBar>& bar) {
  if (!playerHolder) LogError("Player null");
  if (!configuration) LogError("config null");
  config = configuration;
  player = std::move(playerHolder);
  bar = healthBar;
  random_ = Random(Rng().Next());

  if (player) object().SetPosition(player->position());
  if (config) Model->SetLocalPosition({0, config->StartingDistanceY, config->StartingDistanceX});

  // It starts at the origin of the world, wherever the course begins.
  if (config) {
    flight_.Begin(path, Vec3(0), config->StartingHorizontalSpeed, config->FinalHorizontalSpeed);
  } else {
    flight_.Begin(path, Vec3(0), 0, 0);
  }

  if (ReactionAnimator) reactionAnimator = ReactionAnimator->GetComponent<BossReactionAnimator>();
  if (ModelCollider) ModelCollider->SetEnabled(false);
  if (SecondShield && SecondShield->Collider) SecondShield->Collider->SetEnabled(false);
  if (FirstShield && FirstShield->Collider) FirstShield->Collider->SetEnabled(true);

  if (!config) return;
  if (!config->SpeedOverLevels.empty()) {
    // The last curve is the fallback, and the first limit not below the course length wins, so
    // limits must ascend. With limits 50, 100 and 150, a course of 70 takes the second curve and
    // one of 200 the last.
    currentSpeedCurve_ = config->SpeedOverLevels.back().Curve;
    for (const BossLevelCurve& curve : config->SpeedOverLevels) {
      if (curve.MaxLevelLength >= flight_.length()) {
        currentSpeedCurve_ = curve.Curve;
        break;
      }
    }
  }
  SetFace(FaceExpression::Happy);
}

void FlyingBoss::OnGameStart() {
  flying_ = true;
  RefreshVerticalMovement();
}

void FlyingBoss::RefreshVerticalMovement() {
  if (!flying_ || !config || !VerticalMover) return;
  currentVerticalDistance = random_.Range(config->VerticalDistanceMin, config->VerticalDistanceMax);
  currentVerticalSpeed = random_.Range(config->VerticalSpeedMin, config->VerticalSpeedMax);
  verticalDirection = random_.Range(-1, 1) < 0 ? -1.0f : 1.0f;
  bob_.Kill();
  // The target is a local height, not a step from the current one, and currentVerticalSpeed serves
  // as the duration in seconds. Completion calls this method again, so bobs chain until flying_ is
  // cleared or bob_ is killed.
  bob_ = TweenLocalMove(*VerticalMover, Axis::Y, verticalDirection * currentVerticalDistance,
                        currentVerticalSpeed)
             .SetEase(verticalDirection > 0 ? config->VerticalAnimationUp
                                            : config->VerticalAnimationDown)
             .SetOwner(this)
             .OnComplete([this] { RefreshVerticalMovement(); });
}

void FlyingBoss::Update() {
  if (!flying_ || !config) return;
  // At the end of the course it is gone, as it is when its time runs out.
  if (!flight_.Tick(Time::Delta())) {
    Disappear();
    return;
  }
  if (runaway_) {
    currentSpeed_ = config->RunawaySpeed;
  } else {
    const float share = std::clamp(currentSpeedCurve_.Evaluate(flight_.progress()), 0.0f, 1.0f);
    // With the default speeds, a share of 0.5 gives 3.2 + 0.5 * 2.4 = 4.4 units a second.
    currentSpeed_ = config->StartingHorizontalSpeed +
                    share * (config->FinalHorizontalSpeed - config->StartingHorizontalSpeed);
  }
  const float step = Time::Delta() * currentSpeed_;
  flight_.Advance(step);
  if (flight_.targetPoint() == 0) {
    // Only the height changes here, as the distance ahead is the one Setup gave. By the defaults
    // the climb from 2.2 to 3.2 takes one unit of travel.
    Model->SetLocalPosition(MoveTowards(
        Model->localPosition(), {0, config->DefaultDistanceY, config->StartingDistanceX}, step));
  }
  object().SetPosition(flight_.position());
}

void FlyingBoss::OnTriggerEnter(engine::Collider& other) {
  if (LayerMaskUtil::IsIn(other, PlayerLayer)) Hit();
}

void FlyingBoss::OnCollisionEnter(engine::Collider& other) {
  if (LayerMaskUtil::IsIn(other, PlayerLayer)) Hit();
}

void FlyingBoss::Hit() {
  if (hitCount_ >= kHealth || !_canHit) return;
  // One touch can arrive as both a trigger and a collision, so the lock closes before anything is
  // counted.
  _canHit = false;
  _canHitCoroutine.Stop();
  _canHitCoroutine = CallAfter(kHitCooldown, [this] { _canHit = true; });

  if (healthBar) healthBar->TakeDamage();
  ++hitCount_;
  if (hitCount_ < kHealth) {
    if (reactionAnimator) {
      reactionAnimator->MakeInvincible(config->RunawayDuration, config->InvincibleCount);
      reactionAnimator->EvilSmile(config->EvilSmileDuration, config->EvilSmileCount);
    }
    if (HitParticle) HitParticle->Play();
    Squash();
    RunAway();
  } else {
    SetFace(FaceExpression::Dead);
    // Update stops here, so the dead boss hangs in place until the delayed Disappear.
    flying_ = false;
    bob_.Kill();
    // The model's place is sent because the root sits on the path, behind the visible body.
    if (const auto manager = FlyingBossManager::Instance()) manager->KillBoss(Model->position());
    if (KillParticle) KillParticle->Play();
    Squash();
    DelayedCall(this, kDeathSeconds, [this] { Disappear(); });
  }
  // hitCount_ has already risen, so 1 is the touch on the first shield and 2 the one on the
  // second.
  if (hitCount_ == 2 && SecondShield) SecondShield->Hit();
  if (hitCount_ == 1 && FirstShield) FirstShield->Hit();
}

void FlyingBoss::RunAway() {
  runaway_ = true;
  if (SecondShield) SecondShield->SetEnabled(false);
  if (ModelCollider) ModelCollider->SetEnabled(false);
  // The count is copied so that the delayed call restores the stage this hit began, whatever
  // hitCount_ holds by then.
  const int hitsThen = hitCount_;
  DelayedCall(this, config->RunawayDuration, [this, hitsThen] { EndRunaway(hitsThen); });
}

void FlyingBoss::EndRunaway(int hitsThen) {
  runaway_ = false;
  if (hitsThen == 1) {
    SetFace(FaceExpression::Neutral);
    if (SecondShield && SecondShield->Collider) SecondShield->Collider->SetEnabled(true);
    if (ModelCollider) ModelCollider->SetEnabled(false);
  } else if (hitsThen == 2) {
    SetFace(FaceExpression::Sad);
    if (ModelCollider) ModelCollider->SetEnabled(true);
  }
}

void FlyingBoss::Squash() {
  if (!ReactionAnimator) return;
  KillTweens(*ReactionAnimator);
  // A punch springs back to the scale it started from, so one cut short must be reset first or its
  // distortion would stay.
  ReactionAnimator->SetLocalScale(1);
  PunchScale(*ReactionAnimator, Vec3(0.3f, -0.25f, 0.3f), kSquashSeconds);
}

void FlyingBoss::SetFace(FaceExpression face) {
  currentFace_ = face;
  if (reactionAnimator) reactionAnimator->SetFace(face);
}

void FlyingBoss::Disappear() {
  flying_ = false;
  bob_.Kill();
  // Its bar would stay behind over the place where it was last seen.
  if (healthBar) healthBar->DeactivateHealthbar();
  object().SetActive(false);
}

}  // namespace dorvent::bonus
