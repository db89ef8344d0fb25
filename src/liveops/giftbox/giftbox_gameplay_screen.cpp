/*
 * Flies a picked-up gift from its place in the world to the icon on the screen and sets the icon
 * pulsing. The controller starts the flight through ShowAndPlayPickup; when the gift is opened,
 * FadeOutGift and Hide clear the icon away.
 */
#include "liveops/giftbox/giftbox_gameplay_screen.h"

#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "platform/log.h"

namespace dorvent::liveops {

void GiftboxGameplayScreen::ShowAndPlayPickup(Vec3 worldPosition) {
  // BuildHud leaves the canvas inactive, so the flight needs this to be seen.
  object().SetActive(true);
  StartRoutine(PlayPickup(worldPosition));
}

Routine GiftboxGameplayScreen::PlayPickup(Vec3 worldPosition) {
  try {
    const GiftboxSettingsModel& settings = GiftboxController::Instance()->Settings();
    const Handle<Camera> viewer = camera ? camera : Camera::Main();
    const Vec3 screenPoint = viewer->WorldToScreen(worldPosition);
    Object& image = pickupImage->object();
    image.SetActive(true);
    // FadeOutGift leaves the picture at alpha 0, so a later pickup has to restore it.
    pickupImage->color.a = 1;
    pickupImage->rect().MoveToScreenPoint(Vec2(screenPoint));
    image.SetLocalScale(settings.PickupScale());

    const float seconds = settings.MovePickupToHudDuration();
    const Tween move =
        TweenMove(image, targetPosition->object().position(), seconds).SetEase(Ease::OutQuad);
    const Tween grow =
        ui::TweenSize(pickupImage->rect(), targetPosition->size(), seconds).SetEase(Ease::Linear);
    const Tween settle = TweenScale(image, 1, seconds).SetEase(Ease::OutQuad);
    // The three tweens already run side by side for the same time, so these waits together last
    // one duration, not three.
    co_await move;
    co_await grow;
    co_await settle;

    // Under the icon, the picture takes part in its pulse.
    image.SetParent(&targetPosition->object());
    co_await Seconds(kPulseDelay);
    hudAnimator->SetBool(PulseProperty, true);
  } catch (const std::exception& error) {
    // A broken flight costs only the animation, since the controller marks the gift as pending by
    // itself.
    LogError("The gift's flight to the icon broke off: {}", error.what());
  }
}

Promise GiftboxGameplayScreen::FadeOutGift() {
  const float seconds = GiftboxController::Instance()->Settings().GiftCrossfadeDuration();
  const Promise faded;
  // The callback's copy and the returned promise share one state, so resolving the copy releases
  // the caller.
  ui::TweenFade(*pickupImage, 0, seconds).OnComplete([faded] { faded.Resolve(); });
  return faded;
}

Promise GiftboxGameplayScreen::Hide() {
  object().SetActive(false);
  return Promise::Resolved();
}

}  // namespace dorvent::liveops
