/*
 * Grows a card with an egg in, resolves closePromise at the first tap and shrinks the card away on
 * Hide. ShowAndPlay has to come first, because it makes the promise pending; without it a tap only
 * shakes the egg.
 */
#include "pets/introduction/new_monster_ui_v1_1.h"

#include "core/promises/promise_tools.h"
#include "engine/animation/object_tweens.h"

namespace dorvent::pets {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kTapShakeSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;
const Vec3 kWobble{0, 0, 10};
const Vec3 kTapShake{0, 0, 20};

}  // namespace

Promise NewMonsterUI_v1_1::ShowAndPlay() {
  // Shrunk before it is switched on, so that the card is not seen at full size first.
  object().SetLocalScale(Vec3(0));
  object().SetActive(true);
  closePromise = Promise();
  std::vector<Promise> growing;
  if (_holder) growing.push_back(core::Tweens::GetPromise(TweenScale(*_holder, 1, kGrowSeconds)));
  if (_eggObject) {
    growing.push_back(
        core::Tweens::GetPromise(ShakeRotation(*_eggObject, kWobble, kWobbleSeconds)));
  }
  return Promise::All(growing);
}

void NewMonsterUI_v1_1::TapToOpenButton() {
  if (_eggObject) {
    CompleteTweens(*_eggObject);
    ShakeRotation(*_eggObject, kTapShake, kTapShakeSeconds);
  }
  // One tap opens the egg; later ones find it open.
  if (closePromise.pending()) closePromise.Resolve();
}

Promise NewMonsterUI_v1_1::Hide() {
  if (!_holder) {
    object().SetActive(false);
    return Promise::Resolved();
  }
  // The callback holds a handle instead of this, and tests it, because the screen may be gone
  // before the shrinking ends.
  const Handle<Object> self = object();
  return core::Tweens::GetPromise(TweenScale(*_holder, 0, kShrinkSeconds).OnComplete([self] {
    if (self) self->SetActive(false);
  }));
}

}  // namespace dorvent::pets
