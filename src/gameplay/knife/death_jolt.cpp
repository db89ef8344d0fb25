/*
 * Plays slow motion, camera shake and a red flash together in one routine, while Stop puts back
 * whatever the routine changed.
 */
#include "gameplay/knife/death_jolt.h"

#include <algorithm>

#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"

namespace dorvent::gameplay {
namespace {

constexpr float kJoltAmplitude = 14;
constexpr float kJoltFrequency = 1.8f;
constexpr float kFlashAlpha = 0.5f;

}  // namespace

void DeathJolt::Play() {
  running_.Stop();
  running_ = StartRoutine(Run());
}

void DeathJolt::Stop() {
  running_.Stop();
  if (Time::Scale() != 1) Time::SetScale(1);
  for (const auto& shot : shots) {
    if (shot) shot->noise.amplitude = 0;
  }
  if (flash) flash->SetEnabled(false);
}

void DeathJolt::OnDisable() {
  Stop();
}

Routine DeathJolt::Run() {
  flash->SetEnabled(true);
  for (float elapsed = 0;
       elapsed < kSlowSeconds || elapsed < kJoltSeconds || elapsed < kFlashSeconds;) {
    // The slow-down eases back in, so that the game does not lurch on.
    const float slow = Clamp01(elapsed / kSlowSeconds);
    // Halfway through, slow is 0.5 and its square 0.25, so the scale is 0.3 + 0.7 * 0.25 = 0.475.
    Time::SetScale(Lerp(kSlowScale, 1.0f, slow * slow));

    const float jolt = std::max(0.0f, 1 - elapsed / kJoltSeconds);
    for (const auto& shot : shots) {
      if (!shot) continue;
      shot->noise.amplitude = kJoltAmplitude * jolt * jolt;
      // Rises as time slows: 1.8 / 0.3 = 6 at the start, and 1.8 again at full speed.
      shot->noise.frequency = kJoltFrequency / Time::Scale();
    }

    const float fading = Clamp01(elapsed / kFlashSeconds);
    flash->color = flash->color.WithAlpha(kFlashAlpha * (1 - fading) * (1 - fading));
    co_await NextFrame();
    // Scaled time would let the slow-down stretch its own length.
    elapsed += Time::UnscaledDelta();
  }
  Stop();
}

}  // namespace dorvent::gameplay
