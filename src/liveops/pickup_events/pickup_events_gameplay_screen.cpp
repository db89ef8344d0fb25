/*
 * Plays a collected pickup's flight as one coroutine: the icon pops up while the bar slides in,
 * flies to its target, and then the bar counts on, waits and slides out. ShowProgressIncrease
 * starts it, and Show and Hide move the bar between the two positions that Initialize measures.
 */
#include "liveops/pickup_events/pickup_events_gameplay_screen.h"

#include "core/promises/promise_tools.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/tweens.h"
#include "liveops/pickup_events/pickup_events_progress_view.h"
#include "liveops/pickup_events/pickup_events_settings_model.h"
#include "platform/log.h"

namespace dorvent::liveops {

void PickupEventsGameplayScreen::Initialize() {
  // endPos is the bar's position from the layout, so it must be read before the first slide;
  // measured later, the hidden place could be taken for the shown one. A bar 120 high hides at y
  // 120.
  if (initialized) return;
  progressRect = progressView->object().GetComponent<ui::Rect>();
  endPos = progressRect->anchoredPosition();
  startPos = {0, progressRect->size().y};
  initialized = true;
}

Promise PickupEventsGameplayScreen::Show() {
  Initialize();
  object().SetActive(true);
  // A slide out that is still running would pull against the new one.
  KillTweens(*progressRect);
  progressRect->SetAnchoredPosition(startPos);
  return core::GetPromise(ui::TweenAnchoredY(*progressRect, endPos.y, settings->ShowHideDuration())
                              .SetEase(Ease::OutQuad));
}

Promise PickupEventsGameplayScreen::Hide() {
  Initialize();
  KillTweens(*progressRect);
  // Held as a handle, as the object may be gone when the slide ends.
  const Handle<Object> self = object();
  return core::GetPromise(
      ui::TweenAnchoredY(*progressRect, startPos.y, settings->ShowHideDuration())
          .SetEase(Ease::InQuad)
          .OnComplete([self] {
            if (self) self->SetActive(false);
          }));
}

void PickupEventsGameplayScreen::ShowProgressIncrease(int collectibleCount, const EventModel& event,
                                                      Vec3 worldPosition) {
  Initialize();
  pickupImage->sprite = event.Icon();
  // The flight runs on this object, which is hidden between pickups.
  object().SetActive(true);
  StartRoutine(PlayProgressIncrease(collectibleCount, worldPosition));
}

Routine PickupEventsGameplayScreen::PlayProgressIncrease(int collectibleCount, Vec3 worldPosition) {
  try {
    const Handle<Camera> viewer = camera ? camera : Camera::Main();
    const Vec3 screenPoint = viewer->WorldToScreen(worldPosition);
    Object& image = pickupImage->object();
    image.SetActive(true);
    pickupImage->rect().MoveToScreenPoint(Vec2(screenPoint));
    image.SetLocalScale(0);

    const Promise popped = core::GetPromise(
        TweenScale(image, settings->PickupScale(), settings->PickupScaleUpDuration())
            .SetEase(Ease::OutBack));
    co_await Promise::All({popped, Show()});

    const float flight = settings->MovePickupToBarDuration();
    // The target's position is read after the bar has slid in. Both tweens are created before the
    // first wait and share one duration, so the icon reaches scale 1 as it lands.
    const Tween move = TweenMove(image, pickupTarget->position(), flight).SetEase(Ease::InOutQuad);
    const Tween settle = TweenScale(image, 1, flight).SetEase(Ease::Linear);
    co_await move;
    co_await settle;
    image.SetActive(false);

    co_await progressView->AnimateProgressTo(collectibleCount);
    co_await Seconds(settings->HideDelay());
    co_await Hide();
  } catch (const std::exception& error) {
    LogError("[PickupEventsGameplayScreen] The pickup's flight to the bar broke off: {}",
             error.what());
  }
}

}  // namespace dorvent::liveops
