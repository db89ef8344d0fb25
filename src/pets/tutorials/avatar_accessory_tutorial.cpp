/*
 * Runs a guided purchase as a chain of promises: open the row, wait a second, wait for a tap on
 * the first accessory, wait for a tap on the offer's button, then restore the screen. Each tap
 * step makes a fresh promise and adds a click listener, and the matching handler removes the
 * listener and resolves the promise. Buttons are locked at the start and unlocked one at a time,
 * so the steps can't be taken out of order.
 */
#include "pets/tutorials/avatar_accessory_tutorial.h"

#include "core/displays/placement.h"
#include "core/localization/localized.h"
#include "engine/scene/time.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "pets/tutorials/tutorial_steps.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kBeforeFirstAccessorySeconds = 1;
constexpr std::string_view kFirstAccessoryShake = "_firstAccessoryButtonTweener";
constexpr std::string_view kPurchaseShake = "_purchaseTweener";

}  // namespace

Promise AvatarAccessoryTutorial::StartTutorial() {
  // Must be set before the wait begins, since Update advances the timer only while this flag
  // holds.
  _isTutorialActive = true;
  _promiseTimer.Clear();
  return OpenRow()
      .Then(*this, [this] { return _promiseTimer.WaitFor(kBeforeFirstAccessorySeconds); })
      .Then(*this, [this] { return FirstAccessory(); })
      .Then(*this, [this] { return Purchase(); })
      .Then(*this, [this] { return Complete(); });
}

Promise AvatarAccessoryTutorial::OpenRow() {
  if (_accessoryHolder) {
    Object* parent = _accessoryHolder->parent();
    // The row shows only if its ancestors are active too, so two levels above it are switched on
    // as well.
    if (Object* grandparent = parent ? parent->parent() : nullptr) grandparent->SetActive(true);
    if (parent) parent->SetActive(true);
    _accessoryHolder->SetActive(true);
    // No accessory takes a tap before its step listens for it: a tap that came first would leave
    // the tutorial waiting, with the way out hidden.
    SetChildButtons(*_accessoryHolder, false, true);
    if (const auto rect = _accessoryHolder->GetComponent<ui::Rect>()) {
      ui::TweenAnchoredX(*rect, kRowX, kSlideSeconds);
    }
  }
  SetInteractable(_purchaseButton, false);
  SetInteractable(_feedButton, false);
  SetInteractable(_specialFeedButton, false);
  return Promise::Resolved();
}

Promise AvatarAccessoryTutorial::FirstAccessory() {
  // Index 1 passes over the row's first child. A missing row, or one with fewer than two children,
  // gives an empty handle, which the rest of the step and Purchase check for.
  _firstAccessoryButton = _accessoryHolder ? ChildButton(*_accessoryHolder, 1) : nullptr;
  _firstAccessoryPromise = Promise();
  if (_firstAccessoryHand) {
    if (const auto follow = _firstAccessoryHand->GetComponent<core::FollowRect>()) {
      // The hand's target is set on each run because the button is looked up anew; without a
      // button the target is cleared.
      follow->TargetRect = _firstAccessoryButton
                               ? _firstAccessoryButton->object().GetComponent<ui::Rect>()
                               : nullptr;
    }
  }
  Show(_firstAccessoryHand, true);
  // The way out stays hidden from here until Complete, so the chain has to reach Complete for the
  // player to get it back.
  Show(_exitButton, false);
  if (_firstAccessoryButton) {
    _firstAccessoryButton->onClick.Add(this, &AvatarAccessoryTutorial::OnFirstAccessoryClick);
    ShakeUntilDone(_firstAccessoryButton->object(), kFirstAccessoryShake);
  } else {
    // A row without accessories has nothing to teach.
    _firstAccessoryPromise.Resolve();
  }
  // Unlocked last, once the listener is in place, so the first tap that gets through is heard.
  SetInteractable(_firstAccessoryButton, true);
  return _firstAccessoryPromise;
}

void AvatarAccessoryTutorial::OnFirstAccessoryClick() {
  _firstAccessoryButton->onClick.Remove(this, &AvatarAccessoryTutorial::OnFirstAccessoryClick);
  // A second tap would set the offer up again, without the purchase step's listener.
  SetInteractable(_firstAccessoryButton, false);
  // What follows touches none of the parts that Purchase sets up, so the order holds whether the
  // next step runs inside Resolve or later. Keep it so when adding lines here.
  if (_firstAccessoryPromise.pending()) _firstAccessoryPromise.Resolve();
  Show(_firstAccessoryHand, false);
  Show(_rvIcon, false);
  Show(_noThanksButton, false);
  StopShake(kFirstAccessoryShake);
}

Promise AvatarAccessoryTutorial::Purchase() {
  _purchasePromise = Promise();
  // Without an accessory there is no offer to wait for; resolving at once lets the chain run on to
  // Complete.
  if (!_firstAccessoryButton) {
    _purchasePromise.Resolve();
    return _purchasePromise;
  }
  Show(_purchaseAccessory, true);
  // The label and the hidden video icon present the offer as free; OnPurchaseClick puts both back
  // for later offers.
  if (_purchaseTMP) _purchaseTMP->SetText(Localized("common.free"));
  if (_purchaseButton) {
    _purchaseButton->onClick.Add(this, &AvatarAccessoryTutorial::OnPurchaseClick);
    ShakeUntilDone(_purchaseButton->object(), kPurchaseShake);
  }
  SetInteractable(_purchaseButton, true);
  return _purchasePromise;
}

void AvatarAccessoryTutorial::OnPurchaseClick() {
  _purchaseButton->onClick.Remove(this, &AvatarAccessoryTutorial::OnPurchaseClick);
  if (_purchasePromise.pending()) _purchasePromise.Resolve();
  Show(_purchaseAccessory, false);
  Show(_rvIcon, true);
  if (_purchaseTMP) _purchaseTMP->SetText(Localized("accessories.get"));
  StopShake(kPurchaseShake);
}

Promise AvatarAccessoryTutorial::Complete() {
  _isTutorialActive = false;
  // Undoes the lock that OpenRow put on the whole row, including the first accessory, which its
  // own handler had locked again.
  if (_accessoryHolder) SetChildButtons(*_accessoryHolder, true);
  SetInteractable(_purchaseButton, true);
  Show(_noThanksButton, true);
  Show(_exitButton, true);
  SetInteractable(_feedButton, true);
  SetInteractable(_specialFeedButton, true);
  return Promise::Resolved();
}

void AvatarAccessoryTutorial::Update() {
  if (_isTutorialActive) _promiseTimer.Update(Time::Delta());
}

}  // namespace dorvent::pets::avatar_v2
