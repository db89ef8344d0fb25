/*
 * Runs a view's life: its look is captured once, before the first rewind or play, and Update
 * resolves the promise by the clock, not by the tween's end. An empty tween therefore finishes
 * too.
 */
#include "core/animation_views/abstract_animation_view.h"

namespace dorvent::core {

void AbstractAnimationView::Initialize() {
  if (initialized) return;
  InitializeInternal();
  initialized = true;
}

void AbstractAnimationView::Rewind(bool activate) {
  Initialize();
  // What is left of an earlier play would otherwise undo this in the next frame.
  KillTweens(this);
  if (activate) object().SetActive(true);
  RewindInternal();
}

Promise AbstractAnimationView::Play(bool deactivate, bool forward) {
  Initialize();
  disableGameObjectOnFinish = deactivate;
  finishPromise = Promise();
  CompleteTweens(this);
  PlayInternal(forward).SetEase(forward ? easeIn : easeOut).SetOwner(this);
  isPlaying = true;
  // By default 0.1 * 0.8, so 0.08 seconds.
  playEndTime = Time::Now() + duration * blockModifier;
  return finishPromise;
}

void AbstractAnimationView::Update() {
  if (!isPlaying || Time::Now() < playEndTime) return;
  isPlaying = false;
  // Copied, since deactivating the object may lead to a new Play that replaces the member.
  const Promise finished = finishPromise;
  if (disableGameObjectOnFinish) object().SetActive(false);
  finished.Resolve();
}

}  // namespace dorvent::core
