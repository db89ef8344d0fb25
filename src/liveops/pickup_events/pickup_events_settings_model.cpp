/*
 * Turns the settings file into a checked model, so that its users need not guard against empty
 * lists or required counts below 1. Read fills the fields through small readers, each of which
 * fails on the JSON value that is at fault. Both lists of themes must be usable whichever look is
 * on, because Events chooses between them anew at each call.
 */
#include "liveops/pickup_events/pickup_events_settings_model.h"

#include <cmath>

#include "core/features/feature_manager.h"
#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/rewards/reward_catalogue.h"

namespace dorvent::liveops {
namespace {

/// How a pickup's model is turned on the bar and in the flight to it.
constexpr Vec3 kIconTurn = {18, -28, 0};
constexpr float kSecondsPerHour = 3600;

/// Named as its model in assets/models/pickups is: "sun", "ice_cream".
core::CollectibleTypes ReadType(const Json& field) {
  // The prefix makes the name comparable with what CollectibleModel returns: "sun" is looked for
  // as "pickups/sun".
  const std::string name = "pickups/" + field.As<std::string>();
  // The types are reached by casting the numbers from 0 up, so a type numbered at or past the
  // count would not be found.
  for (int i = 0; i < core::kCollectibleTypeCount; ++i) {
    const auto type = static_cast<core::CollectibleTypes>(i);
    if (core::CollectibleModel(type) == name) return type;
  }
  // Fail has to leave by an exception: there is no type to return for an unknown name.
  field.Fail("names no pickup of assets/models/pickups");
}

std::vector<EventModel> ReadEvents(const Json& list) {
  std::vector<EventModel> events;
  for (const Json& entry : list.items()) {
    entry.AllowOnly({"type", "eventName", "notificationBody"});
    // The reference is good only until the next emplace_back, which may move the events, so it
    // must not be kept beyond this pass.
    EventModel& event = events.emplace_back();
    event.type = ReadType(entry["type"]);
    event.eventName = entry["eventName"].As<std::string>();
    event.notificationBody = entry["notificationBody"].As<std::string>();
    // Made from the type read above, so the type has to come first. The file gives no icon of its
    // own, and the picture cannot disagree with the pickup.
    event.icon = ui::ModelPicture{core::CollectibleModel(event.type), kIconTurn};
  }
  // The event's number is taken round the list.
  if (events.empty()) list.Fail("expected at least one event");
  return events;
}

std::vector<CardModel> ReadCards(const Json& list, const RewardCatalogue& catalogue) {
  std::vector<CardModel> cards;
  for (const Json& card : list.items()) {
    cards.push_back(CardModel::Read(card, catalogue));
  }
  // Cards are taken in turn by the event's number, and an empty list has no turn to give.
  if (cards.empty()) list.Fail("expected at least one card");
  return cards;
}

std::vector<int> ReadRequired(const Json& list) {
  std::vector<int> counts;
  for (const Json& item : list.items()) {
    const int count = item.As<int>();
    // The bars show the count as a share of it.
    if (count < 1) item.Fail("expected a count of 1 or more");
    counts.push_back(count);
  }
  if (counts.empty()) list.Fail("expected at least one count");
  return counts;
}

// Rounding, unlike a plain cast, does not lose a second when the float product falls just short of
// a whole one. Half an hour gives 1800.
int WholeSeconds(float hours) {
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int>(std::nearbyint(hours * kSecondsPerHour));
}

}  // namespace

PickupEventsSettingsModel PickupEventsSettingsModel::Read(const Json& file,
                                                          const RewardCatalogue& catalogue) {
  file.AllowOnly({"events", "UIMakeoverEvents", "cardSchedule", "collectiblesRequired",
                  "eventDurationHours", "eventDelayHours", "showHideDuration", "progressDuration",
                  "hideDelay", "pickupScaleUpDuration", "movePickupToBarDuration", "pickupScale",
                  "notificationTitle"});
  PickupEventsSettingsModel settings;
  settings.events = ReadEvents(file["events"]);
  settings.UIMakeoverEvents = ReadEvents(file["UIMakeoverEvents"]);
  settings.cardSchedule = ReadCards(file["cardSchedule"], catalogue);
  settings.collectiblesRequired = ReadRequired(file["collectiblesRequired"]);
  settings.eventDurationHours = file["eventDurationHours"].AsPositive();
  // A positive number of hours can still round to no time: 0.0001 hours is 0.36 seconds, which
  // gives 0. The check therefore uses the rounded value, and the field has to be set before it.
  if (settings.EventDurationSeconds() < 1)
    file["eventDurationHours"].Fail("expected a second or more");
  settings.eventDelayHours = file["eventDelayHours"].AsNotNegative();
  settings.showHideDuration = file["showHideDuration"].AsNotNegative();
  settings.progressDuration = file["progressDuration"].AsNotNegative();
  settings.hideDelay = file["hideDelay"].AsNotNegative();
  settings.pickupScaleUpDuration = file["pickupScaleUpDuration"].AsNotNegative();
  settings.movePickupToBarDuration = file["movePickupToBarDuration"].AsNotNegative();
  settings.pickupScale = file["pickupScale"].AsPositive();
  settings.notificationTitle = file["notificationTitle"].As<std::string>();
  return settings;
}

// The two lists may differ in length, so an index has to be worked out from the size of the list
// returned here, and not kept across a change of look.
const std::vector<EventModel>& PickupEventsSettingsModel::Events() const {
  return core::IsUIMakeoverActive() ? UIMakeoverEvents : events;
}

int PickupEventsSettingsModel::EventDurationSeconds() const {
  return WholeSeconds(eventDurationHours);
}

// The loaded Json is a temporary that ends with this initializer, so Read must leave nothing in
// the settings that points into it.
PickupEventsSettingsAsset::PickupEventsSettingsAsset()
    : settings(PickupEventsSettingsModel::Read(Json::LoadAsset(PickupEventsSettingsModel::kFile),
                                               Shared<RewardCatalogue>())) {}

}  // namespace dorvent::liveops
