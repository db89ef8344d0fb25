/*
 * Drives a badge, a cross and a message, each in a screen form or a world form that useWorldUI
 * picks. Each cut stops the running tweens, restores full scale, punches the object and starts a
 * routine that waits and then shrinks it away. The helpers Badge, Cross and Multiplier read
 * useWorldUI at every call, so it has to be set before a cut is shown.
 */
#include "bonus/apple_head/apple_head_ui_controller.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/layer.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"

namespace dorvent::bonus {

void AppleHeadUIController::AppleCut() {
  if (const auto badge = Badge()) {
    KillTweens(*badge);
    badge->SetLocalScale(1);
    if (!useWorldUI && multiplierText) multiplierText->object().SetLocalScale(1);
    Punch(*badge);
  }
  RestartCoinDisappear();
}

void AppleHeadUIController::HeadCut() {
  const float duration = config->FeedbackUIAnimateDuration;
  // The world's cross stands in the badge, which is hidden when no apple was cut before.
  if (useWorldUI && worldUI) {
    KillTweens(*worldUI);
    worldUI->SetLocalScale(1);
  }
  if (const auto cross = Cross()) {
    KillTweens(*cross);
    cross->SetLocalScale(1);
    Punch(*cross);
  }
  if (const auto multiplier = Multiplier()) TweenScale(*multiplier, 0, duration);
  coinDisappear_.Stop();
  // The wait begun by the last apple cut is dropped, so the badge stays for a full interval after
  // the head cut and takes the cross with it in the world form.
  coinDisappear_ = StartRoutine(useWorldUI ? _CoinDisappearWorld() : _CoinDisappear());
  StartRoutine(useWorldUI ? _XDisappearWorld() : _XDisappear());
}

void AppleHeadUIController::OnlyHeadCut() {
  HeadCut();
  if (const auto cross = Cross()) {
    Sequence(*cross)
        .AppendInterval(config->UICoinDisappearInterval)
        .Append(TweenScale(*cross, 0, config->FeedbackUIAnimateDuration));
  }
}

void AppleHeadUIController::DisplayMessage() {
  if (!message || !messageFrom || !messageTo) return;
  const float move = config->MessageAnimateDuration;
  message->SetActive(true);
  // A call during an earlier slide starts over from messageFrom instead of fighting it for the
  // position.
  KillTweens(*message);
  message->SetLocalPosition(messageFrom->localPosition());
  auto sequence =
      Sequence(*message).Append(TweenLocalMove(*message, messageTo->localPosition(), move));
  if (messageImage) {
    messageImage->alpha = 0;
    sequence = sequence.Join(TweenFade(*messageImage, 1, move));
  }
  // The fades are joined to the slides and share their time. With a move of 0.5 s and a stay of 2
  // s the whole message takes 3 s.
  sequence = sequence.AppendInterval(config->MessageStayDuration)
                 .Append(TweenLocalMove(*message, messageFrom->localPosition(), move));
  if (messageImage) sequence.Join(TweenFade(*messageImage, 0, move));
}

void AppleHeadUIController::MoveWorldUI(Object& target) {
  if (worldUI) worldUI->SetPosition(target.position());
}

void AppleHeadUIController::SetWorldX() {
  if (multiplierWorld) multiplierWorld->SetActive(false);
  if (glowWorld) glowWorld->SetActive(false);
  if (xWorld) xWorld->SetActive(true);
}

void AppleHeadUIController::ResetWorldX() {
  if (multiplierWorld) multiplierWorld->SetActive(true);
  if (glowWorld) glowWorld->SetActive(true);
  if (xWorld) xWorld->SetActive(false);
}

void AppleHeadUIController::OnCreate() {
  const auto& features = FeatureManager::Config();
  if (!features.AppleHeadChunk.IsEnabled() && !features.AppleHeadEnding.IsEnabled()) {
    object().SetActive(false);
    return;
  }
  config = &Remote().AppleheadConfig;
  // With fewer than three parts the world handles keep what they had, and the later null checks
  // pass over empty ones.
  if (worldUI && worldUI->childCount() > 0 && worldUI->child(0).childCount() >= 3) {
    Object& parts = worldUI->child(0);
    multiplierWorld = parts.child(0);
    xWorld = parts.child(1);
    glowWorld = parts.child(2);
  }
  // Scale 0 hides them while they stay active, and a cut only has to set the scale back to 1.
  // xWorld needs no entry, as it lies inside worldUI.
  for (const Handle<Object>& hidden : {coin, worldUI, failX}) {
    if (hidden) hidden->SetLocalScale(0);
  }
}

Routine AppleHeadUIController::_CoinDisappear() {
  co_await HideAfterWait(coin);
}

Routine AppleHeadUIController::_CoinDisappearWorld() {
  co_await HideAfterWait(worldUI);
}

Routine AppleHeadUIController::_XDisappear() {
  co_await HideAfterWait(failX);
}

Routine AppleHeadUIController::_XDisappearWorld() {
  co_await HideAfterWait(xWorld);
}

// The handle is taken by value, so the routine has its own through the wait, and it is tested only
// afterwards, when the object may be gone.
Routine AppleHeadUIController::HideAfterWait(Handle<Object> shown) {
  co_await Seconds(config->UICoinDisappearInterval);
  if (shown) TweenScale(*shown, 0, config->FeedbackUIAnimateDuration);
}

Handle<Object> AppleHeadUIController::Badge() const {
  return useWorldUI ? worldUI : coin;
}

Handle<Object> AppleHeadUIController::Cross() const {
  return useWorldUI ? xWorld : failX;
}

Handle<Object> AppleHeadUIController::Multiplier() const {
  if (useWorldUI) return multiplierWorld;
  return multiplierText ? Handle<Object>(multiplierText->object()) : nullptr;
}

// Callers set the scale to 1 first, so the punch swings around full size and not around a
// half-shrunk one.
void AppleHeadUIController::Punch(Object& target) const {
  PunchScale(target, Vec3(config->PunchScale), config->FeedbackUIAnimateDuration,
             {.vibrato = 10, .elasticity = 1});
}

// Stopping the old wait makes the interval count from the latest cut. With an interval of 2 s,
// cuts at 0 s and 1.5 s let the badge shrink from 3.5 s.
void AppleHeadUIController::RestartCoinDisappear() {
  coinDisappear_.Stop();
  coinDisappear_ = StartRoutine(useWorldUI ? _CoinDisappearWorld() : _CoinDisappear());
}

}  // namespace dorvent::bonus
