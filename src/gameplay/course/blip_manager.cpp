/*
 * Blends one material between a saved look and blipToMat. Begin guards both ways of starting and
 * saves the look; the routines then call Blend each frame with a share, where 0 is the saved look
 * and 1 is blipToMat.
 */
#include "gameplay/course/blip_manager.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"

namespace dorvent::gameplay {
namespace {

constexpr float kFadeBackSeconds = 0.5f;

}  // namespace

void BlipManager::ColorBlipOnce() {
  if (Begin()) StartRoutine(BlipOnce());
}

void BlipManager::ColorBlippingRepeatedly() {
  // Only this routine's handle is kept, so a single blip cannot be stopped early.
  if (Begin()) repeating_ = StartRoutine(BlipRepeatedly());
}

void BlipManager::StopColorBlipRepeatedly() {
  if (!repeating_.running()) return;
  repeating_.Stop();
  // A pulse stopped midway leaves a mixed colour behind.
  Blend(0);
}

void BlipManager::OnCreate() {
  meshRenderer = object().GetComponentInChildren<MeshRenderer>();
}

bool BlipManager::Begin() {
  if (blipRUnning || !meshRenderer) return false;
  // Otherwise a half-blended colour would be taken for the one to return to.
  StopColorBlipRepeatedly();
  startMatr = *meshRenderer->OwnMaterial();
  return true;
}

Routine BlipManager::BlipOnce() {
  blipRUnning = true;
  for (float elapsed = 0; elapsed <= blipDuration; elapsed += Time::Delta()) {
    Blend(noLerp ? 1 : elapsed / blipDuration);
    co_await NextFrame();
  }
  for (float left = blipDuration; left >= 0; left -= Time::Delta()) {
    Blend(noLerp ? 0 : left / blipDuration);
    co_await NextFrame();
  }
  // The last step of the loop seldom falls exactly on 0.
  Blend(0);
  blipRUnning = false;
}

Routine BlipManager::BlipRepeatedly() {
  for (float elapsed = 0; elapsed < blipDuration; elapsed += Time::Delta()) {
    // Moves the sine from -1..1 to 0..1, so a sine of 0 gives a share of 0.5. The clock is the
    // global one, so a pulse may begin at any share.
    Blend((std::sin(Time::Now() * repeatedBlippingSpeed) + 1) / 2);
    co_await NextFrame();
  }
  for (float elapsed = 0; elapsed < kFadeBackSeconds; elapsed += Time::Delta()) {
    Blend(1 - elapsed / kFadeBackSeconds);
    co_await NextFrame();
  }
  Blend(0);
}

void BlipManager::Blend(float share) {
  Material& material = *meshRenderer->OwnMaterial();
  material.color = Lerp(startMatr.color, blipToMat.color, share);
  material.emission = Lerp(startMatr.emission, blipToMat.emission, share);
}

}  // namespace dorvent::gameplay
