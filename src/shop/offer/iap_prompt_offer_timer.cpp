/*
 * Keeps a stretch of time as a start date and a span, and works out the finish, the remainder and
 * whether it still runs from the local clock at each call. Nothing ticks inside it, so a saved
 * timer goes on running down while the game is closed. CountDown polls it for display.
 */
#include "shop/offer/iap_prompt_offer_timer.h"

#include <fmt/core.h>

#include "engine/scene/device.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace dorvent::shop {

IAPPromptOfferTimer::IAPPromptOfferTimer() : _startDate(LocalNow()) {}

void IAPPromptOfferTimer::Load(std::string_view data) {
  *this = {};
  const std::size_t separator = data.find('@');
  if (separator == data.npos) return;
  const auto start = TheDevice().clock().ParseDayFirst(data.substr(0, separator));
  const auto span = platform::ParseSpan(data.substr(separator + 1));
  // Both halves must parse before either is taken; otherwise the fresh timer set above stays.
  if (start && span) Active(*start, *span);
}

std::string IAPPromptOfferTimer::GetSaveData() const {
  return _startDate.ToDayFirstText() + "@" + platform::FormatSpan(_processTimeSpan);
}

void IAPPromptOfferTimer::Active(DateTime start, TimeSpan span) {
  _startDate = start;
  // By way of the date, whose limits keep the span far from overflowing.
  _processTimeSpan = (start + span) - start;
}

void IAPPromptOfferTimer::Active(TimeSpan span) {
  Active(LocalNow(), span);
}

void IAPPromptOfferTimer::Active(DateTime finishTime) {
  const DateTime now = LocalNow();
  // A finish in the past gives a negative span, and so a timer that is not active.
  Active(now, finishTime - now);
}

TimeSpan IAPPromptOfferTimer::RemainTime() const {
  return FinishDate() - LocalNow();
}

TimeSpan IAPPromptOfferTimer::PassedTime() const {
  return LocalNow() - _startDate;
}

std::string IAPPromptOfferTimer::CalculateTimer() const {
  // The clamp makes an overdue timer show 00:00. The remainder drops whole days: 25:29:59 left
  // shows as 01:29:59.
  const std::chrono::hh_mm_ss left(std::max(RemainTime(), TimeSpan::zero()) % std::chrono::days(1));
  const auto hours = left.hours().count();
  return fmt::format("{}{:02}:{:02}", hours > 0 ? fmt::format("{:02}:", hours) : "",
                     left.minutes().count(), left.seconds().count());
}

Routine CountDown(const IAPPromptOfferTimer& timer, std::function<void(std::string)> show,
                  std::function<void()> onEnd) {
  for (bool remains = true; remains;) {
    // Read before the text is shown, so the pass that finds the time over still shows 00:00 and
    // waits once more.
    remains = timer.IsActive();
    show(timer.CalculateTimer());
    co_await RealSeconds(1);
  }
  // Asked again, since time may have been added during the last wait.
  if (!timer.IsActive()) onEnd();
}

}  // namespace dorvent::shop
