/*
 * Grows the egg in, prompts for a tap and resolves closePromise when the egg has been tapped often
 * enough. ShowAndPlay renews the promise and the tap count, and TapToOpenButton counts against
 * them. The prompt runs beside this in a coroutine of its own and does not hold up the opening.
 */
#include "pets/introduction/new_monster_ui.h"

#include "core/promises/promise_tools.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/time.h"
#include "screens/makeover/ui_makeover_manager.h"

namespace dorvent::pets {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kTapShakeSeconds = 1;
constexpr float kPromptSeconds = 0.5f;
constexpr float kPromptAwaySeconds = 1;
const Vec3 kWobble{0, 0, 10};
const Vec3 kTapShake{0, 0, 20};

}  // namespace

Promise NewMonsterUI::ShowAndPlay() {
  if (_banner && !screens::UIMakeoverManager::IsFeatureActive()) _banner->color = _oldBanner;
  object().SetActive(true);
  closePromise = Promise();
  _clickCounter = 0;
  if (!_eggObject) return Promise::Resolved();
  Object& egg = *_eggObject;
  // Read before the egg is shrunk to nothing, so that it grows back to the size it was given in
  // the scene.
  const Vec3 scale = egg.localScale();
  egg.SetLocalScale(Vec3(0));
  return Promise::All({core::Tweens::GetPromise(TweenScale(egg, scale, kGrowSeconds)),
                       core::Tweens::GetPromise(ShakeRotation(egg, kWobble, kWobbleSeconds))})
      .Then(*this, [this] {
        // A tap while the egg was still growing has already set off its own shake, and needs no
        // prompt.
        if (_clickCounter > 0) return;
        if (_eggObject) ShakeRotation(*_eggObject, kWobble, _tapToOpenWaitDuration);
        TapToOpen(true);
      });
}

void NewMonsterUI::TapToOpen(bool show) {
  if (!_tapToOpenTMP) return;
  if (show) {
    StartRoutine(_TapToOpenText());
  } else if (Object* parent = _tapToOpenTMP->object().parent()) {
    parent->SetActive(false);
  }
}

Routine NewMonsterUI::_TapToOpenText() {
  Object& prompt = _tapToOpenTMP->object();
  prompt.SetLocalScale(Vec3(0));
  // The parent shows at once, but the text stays at scale zero until the wait, 3 seconds by
  // default, is over.
  if (Object* parent = prompt.parent()) parent->SetActive(true);
  float waited = 0;
  while (waited < _tapToOpenWaitDuration) {
    co_await NextFrame();
    waited += Time::Delta();
  }
  _isTapToOpenActive = true;
  TweenScale(prompt, 1, kPromptSeconds);
}

void NewMonsterUI::TapToOpenButton() {
  // Counted before the tweens are completed, so that the step after growing sees this tap whenever
  // it runs.
  ++_clickCounter;
  if (_tapToOpenTMP) TweenScale(_tapToOpenTMP->object(), 0, kPromptAwaySeconds);
  if (!_eggObject) return;
  CompleteTweens(*_eggObject);
  // A tap during the shake of the one before opens nothing twice.
  ShakeRotation(*_eggObject, kTapShake, kTapShakeSeconds).SetOwner(*this).OnComplete([this] {
    // With the default of one tap, the egg opens as the first shake ends, a second after the tap.
    if (_clickCounter >= _maxClickToOpenEgg && closePromise.pending()) closePromise.Resolve();
  });
}

Promise NewMonsterUI::Hide() {
  object().SetActive(false);
  return Promise::Resolved();
}

}  // namespace dorvent::pets
