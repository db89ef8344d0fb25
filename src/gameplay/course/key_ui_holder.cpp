/*
 * Shows the keys already held when created. Each pick-up then drops the bar while the key flies;
 * the key's picture takes over on landing, and the bar withdraws and is hidden.
 */
#include "gameplay/course/key_ui_holder.h"

#include "core/lists/lists.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/projection.h"

namespace dorvent::gameplay {
namespace {

constexpr float kWithdrawSeconds = 0.4f;
constexpr float kHideAfterSeconds = 0.9f;

}  // namespace

void KeyUIHolder::KeyPickedUP(Object& key) {
  dropAnimator->object().SetActive(true);
  dropAnimator->SetEnabled(true);
  dropAnimator->Play(kDropState);
  key.SetParent(nullptr);
  // The count already includes this key, so the third one goes to index 2.
  StartRoutine(FlyIn(key, SafeSubtract(Values().currencyKeys.Value, 1)));
}

void KeyUIHolder::OnCreate() {
  const int chestKeys = std::min<int>(Values().currencyKeys.Value, std::ssize(keysFilled));
  for (int i = 0; i < chestKeys; ++i) {
    keysFilled[i]->SetActive(true);
  }
}

Routine KeyUIHolder::FlyIn(Handle<Object> key, int slot) {
  const Vec3 start = key->position();
  for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::Delta()) {
    // Worked out anew each frame, since the bar is still dropping when the flight begins.
    const Vec2 slotPoint = ui::ScreenPointOf(*core::GetClamped(keysEmpty, slot));
    worldPosition = Camera::Main()->AlongRay(slotPoint, vectorLength);
    key->SetPosition(Lerp(start, worldPosition, elapsed / kFlightSeconds));
    co_await NextFrame();
  }
  core::GetClamped(keysFilled, slot)->SetActive(true);
  key->SetActive(false);

  for (float elapsed = 0; elapsed < kHideAfterSeconds; elapsed += Time::Delta()) {
    // Plays the drop backwards by hand: after 0.2 seconds it stands at 0.5, and from 0.4 it is
    // held at the start until the bar is hidden.
    dropAnimator->Play(kDropState, Clamp01(1 - elapsed / kWithdrawSeconds));
    co_await NextFrame();
  }
  dropAnimator->object().SetActive(false);
}

}  // namespace dorvent::gameplay
