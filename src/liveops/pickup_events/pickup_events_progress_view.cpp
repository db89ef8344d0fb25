/*
 * Draws an event's progress as a fill, whose width is a share of its full width, and as a count
 * worked out from that same share. Both the instant and the animated calls go through
 * SetProgressInternal, and UpdateProgress does the drawing for both. SetProgress has to come
 * before the animated calls, since they reuse the required count that it stored.
 */
#include "liveops/pickup_events/pickup_events_progress_view.h"

#include <cmath>

#include "core/localization/localized.h"
#include "core/promises/promise_tools.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "liveops/pickup_events/pickup_events_settings_model.h"

namespace dorvent::liveops {

void PickupEventsProgressView::SetEvent(const EventModel& event) {
  titleText->SetText(Localized(event.EventName()));
  eventIconImage->sprite = event.Icon();
}

void PickupEventsProgressView::SetProgress(int count, int required) {
  SetProgressInternal(count, required, true);
}

Promise PickupEventsProgressView::AnimateProgressTo(int count) {
  return SetProgressInternal(count, collectiblesRequired, false);
}

Promise PickupEventsProgressView::AnimateProgressToCompleted() {
  return SetProgressInternal(collectiblesRequired, collectiblesRequired, false);
}

Promise PickupEventsProgressView::SetProgressInternal(int count, int required, bool instantly) {
  collectiblesRequired = required;
  // Measured before the first draw narrows the fill; a later measurement would take the narrowed
  // width for the full one.
  if (!initialized) {
    progressFillFullWidth = progressFillImage->size().x;
    initialized = true;
  }
  const float from = currentProgress;
  // Settings never require 0; a bar with nothing to count stays empty.
  const float to = required > 0 ? static_cast<float>(count) / static_cast<float>(required) : 0;
  if (instantly) {
    UpdateProgress(to);
    return Promise::Resolved();
  }
  // A tween still running would go on setting the width beside the new one. The new one starts
  // from the share last drawn, so the bar carries on from where it stands.
  KillTweens(*this);
  return core::GetPromise(
      TweenBetween<float>(*this, from, to, settings->ProgressDuration(), [this](float f) {
        UpdateProgress(f);
      }).SetEase(Ease::Linear));
}

void PickupEventsProgressView::UpdateProgress(float progress) {
  currentProgress = progress;
  const Vec2 size = progressFillImage->size();
  // With a full width of 200 and a height of 40, a share of 0.1 is 20 wide and hidden, while 0.25
  // is 50 wide and shown.
  const float width = progressFillFullWidth * progress;
  progressFillImage->SetSize({width, size.y});
  // Narrower than it is tall, the rounded fill would draw its ends as a blot on an empty track.
  progressFillImage->object().SetActive(width >= size.y);
  progressText->SetText(CountText(progress, collectiblesRequired));
}

// With 10 required, a share of 0.25 makes 2.5 and reads "2/10", while 0.75 makes 7.5 and reads
// "8/10".
std::string PickupEventsProgressView::CountText(float progress, int required) {
  // The default rounding mode takes halves to the even neighbour.
  const auto shown = static_cast<int>(std::nearbyint(static_cast<float>(required) * progress));
  return fmt::format("{}/{}", shown, required);
}

}  // namespace dorvent::liveops
