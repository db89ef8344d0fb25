/*
 * Leads the player through buying an egg as a chain of promises: slide the strip in, wait a
 * second, wait for a tap on the first egg, wait for a tap on the buy button, then unlock
 * everything. A tap step adds its listener and returns a pending promise, which the click handler
 * resolves. The shake ids join each step to its handler, which must stop the same id that was
 * started.
 */
#include "pets/tutorials/avatar_egg_introduction_tutorial.h"

#include "engine/scene/time.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/tutorials/tutorial_steps.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kBeforeFirstEggSeconds = 1;
constexpr std::string_view kFirstEggShake = "_firstEggButtonTweener";
constexpr std::string_view kPurchaseShake = "_purchaseTweener";

}  // namespace

Promise AvatarEggIntroductionTutorial::StartTutorial() {
  _isTutorialActive = true;
  // Drops waits left from an earlier run, so that they can't mix with the new chain's timer.
  _promiseTimer.Clear();
  return OpenStrip()
      .Then(*this, [this] { return _promiseTimer.WaitFor(kBeforeFirstEggSeconds); })
      .Then(*this, [this] { return FirstEgg(); })
      .Then(*this, [this] { return Purchase(); })
      .Then(*this, [this] { return Complete(); });
}

Promise AvatarEggIntroductionTutorial::OpenStrip() {
  // No egg takes a tap before its step listens for it: a tap that came first would leave the
  // tutorial waiting, with the way out hidden.
  if (_eggHolder) SetChildButtons(*_eggHolder, false, true);
  SetInteractable(_purchaseButton, false);
  if (_firstEggButton) {
    if (const auto item = _firstEggButton->object().GetComponent<AvatarUIItem>()) {
      // Starts before the pause in StartTutorial, so the egg is already being unlocked when the
      // hand points at it.
      item->PlayUnlockAnimation();
    }
  }
  if (_eggHolder) {
    if (const auto rect = _eggHolder->GetComponent<ui::Rect>()) {
      ui::TweenAnchoredX(*rect, kStripX, kSlideSeconds);
    }
  }
  return Promise::Resolved();
}

Promise AvatarEggIntroductionTutorial::FirstEgg() {
  // The new promise must exist before the listener is added, since the handler resolves whichever
  // promise the member holds.
  _firstEggPromise = Promise();
  Show(_firstEggHand, true);
  Show(_exitButton, false);
  if (_firstEggButton) {
    _firstEggButton->onClick.Add(this, &AvatarEggIntroductionTutorial::OnFirstEggClick);
    ShakeUntilDone(_firstEggButton->object(), kFirstEggShake);
  }
  // Only this egg is unlocked; the strip's other buttons stay locked from OpenStrip until
  // Complete.
  SetInteractable(_firstEggButton, true);
  return _firstEggPromise;
}

void AvatarEggIntroductionTutorial::OnFirstEggClick() {
  // The listener goes at the first tap, so a later run of the tutorial adds it once and not on top
  // of an old one.
  _firstEggButton->onClick.Remove(this, &AvatarEggIntroductionTutorial::OnFirstEggClick);
  // A second tap on the egg would set the offer up again, without the purchase step's listener.
  SetInteractable(_firstEggButton, false);
  if (_firstEggPromise.pending()) _firstEggPromise.Resolve();
  Show(_firstEggHand, false);
  StopShake(kFirstEggShake);
}

Promise AvatarEggIntroductionTutorial::Purchase() {
  _purchasePromise = Promise();
  Show(_purchaseHand, true);
  if (_purchaseButton) {
    _purchaseButton->onClick.Add(this, &AvatarEggIntroductionTutorial::OnPurchaseClick);
    // The button's parent is shaken, not the button itself, so whatever else lies under that
    // parent moves with it.
    if (Object* parent = _purchaseButton->object().parent())
      ShakeUntilDone(*parent, kPurchaseShake);
  }
  // Locked since OpenStrip, the buy button opens only now that its listener is in place.
  SetInteractable(_purchaseButton, true);
  return _purchasePromise;
}

void AvatarEggIntroductionTutorial::OnPurchaseClick() {
  _purchaseButton->onClick.Remove(this, &AvatarEggIntroductionTutorial::OnPurchaseClick);
  if (_purchasePromise.pending()) _purchasePromise.Resolve();
  Show(_purchaseHand, false);
  StopShake(kPurchaseShake);
}

Promise AvatarEggIntroductionTutorial::Complete() {
  _isTutorialActive = false;
  // FirstEgg hid the way out; this is where it comes back.
  Show(_exitButton, true);
  SetInteractable(_purchaseButton, true);
  // Unlocks every button among the strip's children, whatever its state was before the tutorial.
  if (_eggHolder) SetChildButtons(*_eggHolder, true);
  return Promise::Resolved();
}

void AvatarEggIntroductionTutorial::Update() {
  // The timer moves by frame time and only during the tutorial; without this the pause before the
  // first egg would not end.
  if (_isTutorialActive) _promiseTimer.Update(Time::Delta());
}

}  // namespace dorvent::pets::avatar_v2
