/*
 * Reads a small settings text into the event model, checking the themes, card schedule and
 * duration that come out, and then that unusable values are refused with a message naming the
 * fault. Refusal cases replace one field of the valid text. The last test loads the shipped
 * settings and holds the themes of the two looks apart.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/pickup_events/pickup_events_settings_model.h"
#include "liveops/rewards/reward_catalogue.h"
#include "support/engine_test.h"
#include "support/settings_file.h"

namespace dorvent::liveops {
namespace {

/// The reward catalogue is read from the shipped rewards.json.
class PickupEventsSettings : public test::EngineTest {};

// Must be accepted as written, because the refusal cases rely on their one replaced field being
// the only fault. The two looks have lists of different lengths and themes, so mixing them up
// would show.
constexpr std::string_view kSettings = R"({
  "events": [{"type": "sun", "eventName": "a", "notificationBody": "b"},
             {"type": "ice_cream", "eventName": "c", "notificationBody": "d"}],
  "UIMakeoverEvents": [{"type": "donut", "eventName": "e", "notificationBody": "f"}],
  "cardSchedule": [{"type": "blue", "category": "PickupEventsCoins"}],
  "collectiblesRequired": [5, 8],
  "eventDurationHours": 24, "eventDelayHours": 23, "showHideDuration": 0.2,
  "progressDuration": 0.3, "hideDelay": 0.2, "pickupScaleUpDuration": 0.5,
  "movePickupToBarDuration": 0.2, "pickupScale": 1.4, "notificationTitle": "t"
})";

// The scheduled category is resolved by name in the shared catalogue, so PickupEventsCoins has to
// be among the shipped rewards.
PickupEventsSettingsModel Read(std::string_view text) {
  return PickupEventsSettingsModel::Read(Json::Parse(text, "pickup_events.json"),
                                         Shared<RewardCatalogue>());
}

/// The settings with one field replaced.
std::string With(std::string_view field, std::string_view value) {
  // Takes the new value as JSON text; strings inside it need their own quotes.
  return test::WithMember(kSettings, field, value);
}

TEST_F(PickupEventsSettings, ReadsThemesCardsAndTimes) {
  const PickupEventsSettingsModel settings = Read(kSettings);
  ASSERT_EQ(settings.events.size(), 2u);
  EXPECT_EQ(settings.events[1].Type(), core::CollectibleTypes::IceCream);
  EXPECT_EQ(settings.UIMakeoverEvents[0].Type(), core::CollectibleTypes::Donut);
  EXPECT_EQ(settings.CardSchedule()[0].RewardCategoryModel()->name(), "PickupEventsCoins");
  // 24 hours at 3600 seconds each.
  EXPECT_EQ(settings.EventDurationSeconds(), 86400);
  // Halves of a second go to the even neighbour.
  const struct {
    // Kept as text so that a failure prints the hours as they were written. 0.000138888 hours is
    // just under half a second and gives 0; 0.0001388889 is just over and gives 1.
    std::string hours;
    int seconds;
  } durations[] = {{"0.5", 1800}, {"0.000138888", 0}, {"0.0001388889", 1}, {"1.5", 5400}};
  for (const auto& [hours, seconds] : durations) {
    // Sets the duration on a copy, past the reader, which refuses anything that rounds to no
    // seconds; the case expecting 0 could not be read from a file.
    PickupEventsSettingsModel model = settings;
    model.eventDurationHours = std::stof(hours);
    EXPECT_EQ(model.EventDurationSeconds(), seconds) << hours;
  }
}

TEST_F(PickupEventsSettings, RefusesWhatCouldNotRunAnEventNamingTheFileAndField) {
  // The duration has two limits: 0 is not above zero, while 0.0001 hours is, but comes to 0.36
  // seconds and so rounds to none.
  test::ExpectRefused(
      "pickup_events.json",
      {
          // Each of these would divide by zero or index an empty list.
          {With("collectiblesRequired", "[5, 0]"), "expected a count of 1 or more"},
          {With("collectiblesRequired", "[]"), "collectiblesRequired: expected at least one count"},
          {With("events", "[]"), "events: expected at least one event"},
          {With("UIMakeoverEvents", "[]"), "UIMakeoverEvents: expected at least one event"},
          {With("cardSchedule", "[]"), "cardSchedule: expected at least one card"},
          {With("eventDurationHours", "0"), "eventDurationHours: expected a number above 0"},
          {With("eventDurationHours", "0.0001"), "eventDurationHours: expected a second or more"},
          // Nothing would show: the icon that flies to the bar would be invisible.
          {With("pickupScale", "0"), "pickupScale: expected a number above 0"},
          {With("eventDelayHours", "-1"), "eventDelayHours: expected a number of 0 or more"},
          {With("cardSchedule", R"([{"type": "blue", "category": "Prizes"}])"),
           "names no reward category"},
          {With("events", R"([{"type": "anvil", "eventName": "a", "notificationBody": "b"}])"),
           "names no pickup"},
      },
      [](const Json& file) { PickupEventsSettingsModel::Read(file, Shared<RewardCatalogue>()); });
}

TEST_F(PickupEventsSettings, TheShippedSettingsLoadWithAVisiblePickup) {
  const PickupEventsSettingsModel& settings = Shared<PickupEventsSettingsAsset>().settings;
  EXPECT_GT(settings.PickupScale(), 0);
  // Two looks with themes of their own.
  for (const EventModel& classic : settings.events) {
    for (const EventModel& madeOver : settings.UIMakeoverEvents) {
      EXPECT_NE(classic.Type(), madeOver.Type());
    }
  }
}

}  // namespace
}  // namespace dorvent::liveops
