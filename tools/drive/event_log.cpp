/*
 * Gathers what the game reports about itself into one bounded queue of JSON events. Log lines
 * arrive from construction on, the other kinds only after Attach. Each passes through Record,
 * which stamps it with the time last given to SetTime, and Take hands the queue over and leaves it
 * empty.
 */
#include "drive/event_log.h"

#include "corvane/stand_in.h"
#include "engine/audio/audio.h"
#include "engine/scene/device.h"

namespace dorvent::drive {
namespace {

/// Older ones are dropped, so that a long run that never asks does not grow.
constexpr std::size_t kMostKept = 10000;

}  // namespace

// The listener is the last member, so the queue and the counter exist before a line can arrive,
// and outlive it on destruction.
EventLog::EventLog()
    : logListener_([this](platform::Severity severity, std::string_view line) {
        // Counted apart from the queue, so neither Take nor the dropping of old events lowers it.
        if (severity == platform::Severity::Error) ++errors_;
        Record("log", line, Json::Object({{"severity", platform::SeverityName(severity)}}));
      }) {}

void EventLog::Attach() {
  Shared<corvane::StandIn>().OnEvent.Add(
      [this](const corvane::SdkEvent& event) { Record(event.kind, event.name, event.details); });
  Shared<Audio>().OnPlayed.Add([this](const Voice& voice) {
    Record("sound", voice.clip.name, Json::Object({{"pitch", voice.pitch}}));
  });
  TheDevice().haptics().observer = [this](platform::Haptic haptic) {
    Record("haptic", platform::HapticName(haptic));
  };
  TheDevice().notifications().observer = [this](const platform::Notification& notification) {
    Record("notification", notification.title,
           Json::Object({{"body", notification.body},
                         {"fire_time", notification.fireTime.ToRoundTripText()}}));
  };
}

Json EventLog::Take() {
  Json taken = Json::Array();
  for (Json& event : std::exchange(events_, {})) {
    taken.Append(std::move(event));
  }
  return taken;
}

void EventLog::Record(std::string_view kind, std::string_view name, const Json& details) {
  Json event = Json::Object({{"kind", kind}, {"name", name}, {"time", static_cast<float>(time_)}});
  for (const Json& detail : details.members()) {
    event.Set(detail.key(), detail);
  }
  // Dropping before adding keeps the size at 10000 at most: event 10001 pushes out the first.
  if (events_.size() == kMostKept) events_.pop_front();
  events_.push_back(std::move(event));
}

}  // namespace dorvent::drive
