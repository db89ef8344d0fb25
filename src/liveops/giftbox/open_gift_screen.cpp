/*
 * Runs a gift from the box's flight to the closing of its cards. PlayGift is the outer chain: it
 * deals, shows the screen, waits for the close and hides screen and icon together. The screen's
 * own steps are routines that report through a promise handed to them, resolved at the end or
 * rejected on an exception. The picker raises and lowers the blocker through its Block event, so
 * any step that hides or shows the picker may change it too.
 */
#include "liveops/giftbox/open_gift_screen.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "liveops/cards/choose_reward_view.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "liveops/giftbox/giftbox_view.h"

namespace dorvent::liveops {

void OpenGiftScreen::OnCreate() {
  chooseRewardView->Block.Add(this, &OpenGiftScreen::OnBlock);
}

void OpenGiftScreen::OnDestroy() {
  // The picker may already be gone when the screen is destroyed, hence the test.
  if (chooseRewardView) chooseRewardView->Block.Remove(this, &OpenGiftScreen::OnBlock);
}

void OpenGiftScreen::OnBlock(bool block) {
  blocker->SetActive(block);
}

// The routine's copy of the promise shares its state with the one returned, so resolving it there
// reaches the caller.
Promise OpenGiftScreen::ShowAndPlay(std::vector<ConcreteCardModel> cards) {
  if (!showLog.empty()) Log("{}", showLog);
  const Promise shown;
  object().SetActive(true);
  blocker->SetActive(true);
  StartRoutine(PlayIn(std::move(cards), shown));
  return shown;
}

Routine OpenGiftScreen::PlayIn(std::vector<ConcreteCardModel> cards, Promise shown) {
  try {
    Object& box = giftboxView->object();
    backgroundAnimation->Rewind();
    chooseRewardView->Show(false, true);
    chooseRewardView->SetCards(cards, 0);
    // Hiding the picker lowered the blocker; the box's flight is not to be tapped through.
    blocker->SetActive(true);

    // The flight runs between two parents: local zero under the icon is its start, local zero
    // under the target its end.
    box.SetParent(hudTransform.get());
    box.SetLocalPosition({}).SetLocalScale(0).SetLocalRotation(Euler(0, 0, kStartTurn));
    giftboxView->SetTrailEnabled(false);
    newSkinPanel->object().SetActive(false);
    co_await backgroundAnimation->Play(false, true);

    box.SetParent(targetTransform.get());
    giftboxView->SetTrailEnabled(true);
    core::RequestSound("whoosh_ui");
    const float seconds = GiftboxController::Instance()->Settings().GiftMoveToPositionDuration();
    const Tween move = TweenLocalMove(box, {}, seconds).SetEase(Ease::OutQuad);
    const Tween turn = TweenLocalRotate(box, Quat(), seconds).SetEase(Ease::OutQuad);
    const Tween grow = TweenScale(box, 1, seconds).SetEase(Ease::OutQuad);
    // The three tweens already run side by side with one duration, so these waits take that time
    // once, not three times over.
    co_await move;
    co_await turn;
    co_await grow;
    co_await Seconds(kPauseBeforePop);

    // Comes back at the burst inside the clip, not at the clip's end, so the sound and the cards
    // follow the burst itself.
    co_await giftboxView->PlayPopAnimation();
    giftboxView->SetTrailEnabled(false);
    core::RequestSound("pop");
    co_await chooseRewardView->Show(true, false);
    chooseRewardView->PlayIdleShakes();
    if (tapToOpenOnShow) chooseRewardView->TapToOpen(true);
    shown.Resolve();
  } catch (const std::exception& error) {
    shown.Reject(error.what());
  }
}

Promise OpenGiftScreen::Hide() {
  const Promise hidden;
  StartRoutine(PlayOut(hidden));
  return hidden;
}

// Switching the screen off comes last, when the promise is resolved and the routine has nothing
// left to do.
Routine OpenGiftScreen::PlayOut(Promise hidden) {
  try {
    co_await chooseRewardView->Show(false, false);
    co_await backgroundAnimation->Play(true, false);
    hidden.Resolve();
    object().SetActive(false);
  } catch (const std::exception& error) {
    hidden.Reject(error.what());
  }
}

// Can be called at any point of a broken chain, so it plays nothing and tests the handles it uses.
void OpenGiftScreen::HideNow() {
  if (chooseRewardView) chooseRewardView->Show(false, true);
  if (blocker) blocker->SetActive(false);
  object().SetActive(false);
}

void OpenGiftScreen::PlayNewItemReceived(ui::Sprite sprite) {
  StartRoutine(AnnounceNewItem(std::move(sprite)));
}

Routine OpenGiftScreen::AnnounceNewItem(ui::Sprite sprite) {
  newItemReceivedImage->sprite = std::move(sprite);
  newSkinPanel->object().SetActive(true);
  Object& particles = newItemReceivedParticles->object();
  // This scale is the size to grow to. It is put back at the end because the next announcement
  // reads it here again.
  const Vec3 scale = particles.localScale();
  particles.SetLocalScale(0);
  newItemReceivedParticles->Play();
  TweenScale(particles, scale, kParticlesScaleSeconds).SetEase(Ease::OutQuad);
  co_await newSkinPanel->Play(true);
  co_await Seconds(kNewItemShownSeconds);
  TweenScale(particles, Vec3(0), kParticlesScaleSeconds).SetEase(Ease::InQuad);
  co_await newSkinPanel->Play(false);
  newSkinPanel->object().SetActive(false);
  particles.SetLocalScale(scale);
}

// The returned promise is resolved even when the gift breaks off, so a caller that waits on it
// goes on either way and learns of the failure through `broke`. The later steps are copied into
// the lambdas because `steps` is gone once this returns.
Promise PlayGift(Component& host, GiftSteps steps) {
  const Promise done;
  const auto breakOff = [alive = Handle<Component>(&host), broke = steps.broke,
                         done](const std::string& reason) {
    if (alive) broke(reason);
    done.Resolve();
  };
  try {
    std::vector<ConcreteCardModel> cards;
    // Dealing fills `cards`, so it has to finish before they are moved into the screen. A throw
    // here comes before there is a chain, and the outer catch takes it to the same breakOff.
    const Handle<OpenGiftScreen> screen = &steps.deal(cards);
    Promise::All({screen->ShowAndPlay(std::move(cards)), steps.fadeIcon()})
        .Then(&host, [screen] { return screen->ChooseRewardView().WaitForCloseClicked(); })
        .Then(&host,
              [closed = steps.closed](CloseTypes closeType) {
                if (closed) closed(closeType);
              })
        .Then(&host, [hideIcon = steps.hideIcon,
                      screen] { return Promise::All({hideIcon(), screen->Hide()}); })
        .Then(&host, [done] { done.Resolve(); })
        .Catch(breakOff);
  } catch (const std::exception& error) {
    breakOff(error.what());
  }
  return done;
}

}  // namespace dorvent::liveops
