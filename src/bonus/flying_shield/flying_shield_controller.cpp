/*
 * Decides at scene start whether a saved shield is carried in, an offer is due, or neither. An
 * offer runs from bubble to popup to rewarded video, and ClaimReward turns a watched video into a
 * saved, active shield; a carried one skips all that and is put on by OnLevelStart. While
 * _shieldActive holds, both revive methods accept a death, until BreakShield clears it. Saved
 * values outlive the scene, while the private flags describe only this one.
 */
#include "bonus/flying_shield/flying_shield_controller.h"

#include <algorithm>

#include "bonus/flying_shield/flying_shield_bubble_mover.h"
#include "bonus/flying_shield/late_follow.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "platform/log.h"
#include "screens/adverts/rv_button.h"
#include "screens/promo/promo_helper.h"

namespace dorvent::bonus {

bool FlyingShieldController::StartsLevelOnAccept() {
  const core::FeatureConfiguration& features = FeatureManager::Config();
  return !features.TapTapMiniGame.IsEnabled() && !features.MiniGameBugFix.IsEnabled();
}

const core::FlyingShieldConfig& FlyingShieldController::Config() const {
  return Remote().FlyingShieldConfig;
}

void FlyingShieldController::ShowCanvases(bool bubble, bool offer) {
  if (canvas) canvas->object().SetActive(bubble);
  if (popupCanvas) popupCanvas->object().SetActive(offer);
}

void FlyingShieldController::OnCreate() {
  ShowCanvases(false, false);
  _isActive = _popupActive = _shieldActive = _autoEnable = false;
}

void FlyingShieldController::OnStart() {
  if (!FeatureManager::Config().FlyingShield.IsEnabled()) return;
  const core::FlyingShieldConfig& config = Config();
  const int level = playerLevel.Value;
  // An interval below one would offer the shield at every level, bought or not.
  const int interval = std::max(1, config.levelInterval);
  // _isActive stays false for a carried shield, so neither bubble nor popup can open. Recording
  // the level here makes the interval count from the last level the shield was carried into.
  if (config.multiLevelShield && shieldAvailable.Value) {
    _shieldActive = _autoEnable = true;
    lastShieldLevel.SetMyValue(level);
  } else if (level >= config.initialLevel - 1 &&
             (level > lastShieldLevel.Value + interval || shieldForceShow.Value)) {
    // With initialLevel 5, interval 3 and a last shield at level 10, the offer is next due at 14,
    // as 13 is not above 10 + 3. shieldForceShow skips the interval but not the initial level.
    _isActive = true;
    ShowCanvases(true, false);
    if (popup) popup->SetLocalScale(0);
    if (reject) reject->SetLocalScale(0);
  }
}

void FlyingShieldController::MoveBubble() {
  if (!_isActive) return;
  if (_shieldActive) {
    ClaimReward(true);
  } else if (_bubbleHandler) {
    _bubbleHandler->MoveBubble();
  }
}

void FlyingShieldController::DisplayPopup() {
  if (!_isActive || _popupActive || _shieldActive || Values().gameStarted.Value) return;
  _popupActive = true;
  const float duration = Config().popupAppearDuration;
  ShowCanvases(true, true);
  if (popup) {
    TweenScale(*popup, 1, duration).SetUnscaled();
  }
  if (reject) {
    // Waits out the popup's growth first: with a duration of 0.3 and a delay of 1, the reject
    // button starts to grow after 1.3 seconds.
    TweenScale(*reject, 1, duration).SetDelay(duration + Config().rejectAppearDelay).SetUnscaled();
  }
  if (accept) StartRoutine(PunchAccept());
}

Routine FlyingShieldController::PunchAccept() {
  while (_popupActive && accept) {
    const float seconds = random_.Range(0.3f, 0.5f);
    // The punch is an offset from the current scale, hence the minus one: 1.2 gives 0.2.
    PunchScale(*accept, Vec3(acceptPunchScale - 1), seconds,
               {.vibrato = acceptPunchVibrato, .elasticity = acceptPunchElasticity})
        .SetUnscaled();
    // The wait includes the punch's own length, so punches never overlap and 2 to 5 seconds of
    // rest lie between them.
    co_await RealSeconds(seconds + random_.Range(2.0f, 5.0f));
  }
}

void FlyingShieldController::Accept() {
  if (!_popupActive || _awaitingVideo) return;
  if (accept && screens::RefuseIfNoVideo(*accept)) return;
  // Blocks further taps until the callback clears it. After an unwatched video ClaimReward returns
  // at once and the popup stays open, so the player can try again.
  _awaitingVideo = true;
  Corvane::ShowRewardedVideo(
      this,
      [this](bool watched) {
        _awaitingVideo = false;
        ClaimReward(watched);
      },
      RvTag);
}

// No saved value changes, so a refused offer is still due the next time OnStart checks.
void FlyingShieldController::Reject() {
  _popupActive = false;
  ShowCanvases(false, false);
}

void FlyingShieldController::ClaimReward(bool success) {
  if (!success) return;
  lastShieldLevel.SetMyValue(playerLevel.Value);
  shieldForceShow.SetMyValue(false);
  shieldAvailable.SetMyValue(true);
  // The shield is shown as the player's from here on: it is in the save before the level starts.
  Events().OnTriggerSave.RaiseEmpty();
  _popupActive = false;
  // Must be set before bubblePopActions: if those start the level, OnLevelStart would otherwise
  // take the offer for an untaken one and call Reject. It also lets a revive succeed before the
  // shield model appears.
  _shieldActive = true;
  if (_bubbleHandler) _bubbleHandler->StopMoving();
  SetCheckpoint();
  const float duration = Config().popupAppearDuration;
  if (popup) TweenScale(*popup, 0, duration).SetUnscaled();
  bubblePopActions.Invoke();
  // The bubble is put away in either case: left up, it would float over the course.
  DisableCanvas();
  // The shield appears once the popup has had its time to shrink.
  DelayedCall(this, duration, [this] { EnableShield(); });
  if (!StartsLevelOnAccept()) screens::PromoHelper::Show();
}

void FlyingShieldController::SetCheckpoint() {
  if (!playerHolder) return;
  const Vec3 start = playerHolder->position();
  Events().OnCheckPointReached.RaiseVector3(start);
  // Created once and kept hidden; the revive methods switch it on, so it is there only after a
  // death.
  if (startBlockReviver && !_startReviveBlock) {
    Object& block =
        Instantiate(startBlockReviver, Placement{.position = start + startBlockPositionOffset});
    block.SetActive(false);
    _startReviveBlock = block;
  }
}

void FlyingShieldController::AutoEnable() {
  if (!_autoEnable) return;
  _autoEnable = false;
  // A carried shield never went through ClaimReward, so its checkpoint and block are set up here.
  SetCheckpoint();
  EnableShield();
}

void FlyingShieldController::OnLevelStart() {
  if (_isActive && !_shieldActive) Reject();
  AutoEnable();
}

void FlyingShieldController::EnableShield() {
  // An existing _shield stops a second call from putting another one on the knife.
  if (!playerHolder || !shieldModel || _shield) return;
  Object& shield = Instantiate(shieldModel, playerHolder.get());
  shield.SetLocalScale(0);
  TweenScale(shield, 1, Config().ShieldScaleDuration);
  // Detached so that it does not turn or scale with the holder; LateFollow copies the position
  // only.
  shield.SetParent(nullptr);
  shield.Add<LateFollow>().SetTarget(*playerHolder);
  _shield = shield;
}

void FlyingShieldController::DisableCanvas() {
  if (!_isActive) return;
  const float duration = Config().popupAppearDuration;
  // With a popupAppearDuration of 0.4, the bubble pops after 0.2 seconds and both canvases close
  // after 1.6. The pop has to come first, as its animation plays on the canvas.
  DelayedCall(this, duration * 0.5f, [this] {
    if (_bubbleHandler) _bubbleHandler->BubblePop();
  });
  DelayedCall(this, duration * 4, [this] { ShowCanvases(false, false); });
}

bool FlyingShieldController::ReviveExtraLife() {
  Log("Revive extra life");
  if (!_shieldActive) {
    Log("Extra life");
    return false;
  }
  // The shield is not spent here: _shieldActive stays true until BreakShield is called.
  if (_startReviveBlock) _startReviveBlock->SetActive(true);
  reviveActions.Invoke();
  return true;
}

bool FlyingShieldController::ReviveGameFailed() {
  Log("Revive fail");
  if (!_shieldActive) {
    Log("Failed");
    return false;
  }
  // The knife lands on the same block whichever way the death went.
  if (_startReviveBlock) _startReviveBlock->SetActive(true);
  reviveActions.Invoke();
  return true;
}

void FlyingShieldController::BreakShield() {
  // Cleared and saved before the early return, so the stored shield is gone even if none is active
  // in this scene.
  shieldAvailable.SetMyValue(false);
  Events().OnTriggerSave.RaiseEmpty();
  if (!_shieldActive) return;
  _shieldActive = false;
  if (!_shield) return;
  const float duration = Config().ShieldScaleDuration + shieldBreakDelay;
  if (_shield->childCount() > 0) {
    // The child is shaken rather than the shield itself, whose position LateFollow overwrites
    // every frame.
    ShakePosition(_shield->child(0), Vec3(breakShakeStrength), duration,
                  {.vibrato = breakShakeVibrato,
                   .randomness = breakShakeRandomness,
                   .fadeOut = breakShakeFadeout,
                   .snapping = breakShakeSnapping})
        .SetEase(breakShakeEase);
  }
  TweenScale(*_shield, shieldBreakScale, duration).SetEase(breakShakeEase);
  shieldBreakActions.Invoke();
}

// Swaps the shell, child 0, for the burst, child 1. The parent stays active for breakDisableDelay,
// since hiding it at once would hide the burst too.
void FlyingShieldController::ShieldBreakAnimation() {
  if (!_shield) return;
  if (_shield->childCount() > 0) {
    Object& shell = _shield->child(0);
    if (const auto particles = shell.GetComponent<ParticleSystem>()) particles->Stop();
    shell.SetActive(false);
  }
  if (_shield->childCount() > 1) {
    Object& burst = _shield->child(1);
    burst.SetActive(true);
    if (const auto particles = burst.GetComponent<ParticleSystem>()) particles->Play();
  }
  DelayedCall(this, breakDisableDelay, [this] {
    if (_shield) _shield->SetActive(false);
  });
}

}  // namespace dorvent::bonus
