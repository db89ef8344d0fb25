/*
 * Keeps a period as a start and a length and derives the finish, the remainder and the countdown
 * from them. Nothing ticks: the time left and the time passed are worked out from LocalNow on each
 * call, so a change of that clock shows at once. GetSaveData and Load carry the two values through
 * one line of text.
 */
#include "liveops/community_event/community_events_timer.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/scene/device.h"
#include "platform/clock.h"

namespace dorvent::liveops {

CommunityEventsTimer::CommunityEventsTimer() : _startDate(LocalNow()) {}

bool CommunityEventsTimer::Load(std::string_view text) {
  *this = {};
  const std::size_t separator = text.find('@');
  if (separator == text.npos) return false;
  const auto start = TheDevice().clock().ParseDayFirst(text.substr(0, separator));
  const auto span = platform::ParseSpan(text.substr(separator + 1));
  if (!start || !span) return false;
  // Reached only with both parts read, so a bad span never leaves a saved date behind.
  Active(*start, *span);
  return true;
}

std::string CommunityEventsTimer::GetSaveData() const {
  return _startDate.ToDayFirstText() + "@" + platform::FormatSpan(_processTimeSpan);
}

void CommunityEventsTimer::Active(DateTime startTime, TimeSpan process) {
  _startDate = startTime;
  // By way of the date, whose limits keep the span far from overflowing.
  _processTimeSpan = (startTime + process) - startTime;
}

void CommunityEventsTimer::Active(TimeSpan process) {
  Active(LocalNow(), process);
}

// Moves the finish and keeps the start: 30 minutes from 10:00 plus 15 end at 10:45, a span of 45.
void CommunityEventsTimer::Add(TimeSpan timeSpan) {
  Active(_startDate, (FinishDate() + timeSpan) - _startDate);
}

TimeSpan CommunityEventsTimer::RemainTime() const {
  return FinishDate() - LocalNow();
}

TimeSpan CommunityEventsTimer::PassedTime() const {
  return LocalNow() - _startDate;
}

TimeSpan Minutes(int minutes) {
  return std::chrono::minutes(minutes);
}

std::string CountdownText(TimeSpan remaining) {
  // Fractions of a second are dropped: 27:07:45.9 left gives 03:07:45.
  const auto left = std::chrono::floor<std::chrono::seconds>(std::max(remaining, TimeSpan::zero()) %
                                                             std::chrono::days(1));
  const std::chrono::hh_mm_ss parts(left);
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                     parts.seconds().count());
}

}  // namespace dorvent::liveops
