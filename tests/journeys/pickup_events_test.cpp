#include <string>
#include <vector>

#include "core/collectibles/collectible_controller.h"
#include "engine/scene/device.h"
#include "journeys/journey.h"
#include "liveops/pickup_events/pickup_events_controller.h"
#include "liveops/rewards/reward_handler.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "shop/knives/shop_data.h"
#include "support/warning_log.h"

namespace dorvent::test {
namespace {

using liveops::PickupEventsController;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kHour = 3600;
/// From assets/pickup_events.json: an event lasts a day, the next begins 23 hours after, and the
/// first two need 3 and 5 pickups. Their cards deal the first coins of the events' prizes, then
/// the knife of the second place, the carrot (assets/rewards.json).
constexpr int kDurationSeconds = 24 * kHour;
constexpr int kDelaySeconds = 23 * kHour;
constexpr int kFirstRequired = 3;
constexpr int kSecondRequired = 5;
constexpr int kFirstCoins = 500;
constexpr int kCarrot = 12;
/// A visit that was far enough from the last one for the widget's time to be off by this much.
constexpr int kSlack = 90;

struct Look {
  std::string cohort;
  std::string firstTheme;
  std::string secondTheme;
  core::CollectibleTypes firstPickup;
  core::CollectibleTypes secondPickup;
  bool madeOver;

  friend void PrintTo(const Look& look, std::ostream* out) { *out << look.cohort; }
};

class PickupEventsJourney : public Journey {
 protected:
  static int Pref(std::string_view name) {
    return Prefs().GetInt(fmt::format("Ostrel_PickupEvents_{}", name));
  }
  static std::int64_t StoredStart() {
    return std::stoll(Prefs().GetString("Ostrel_PickupEvents_eventStartTimestamp", "0"));
  }
  std::int64_t Now() { return TheDevice().clock().Now().unixSeconds(); }

  /// The events' analytics since last asked, each as its name and event number.
  std::vector<std::string> Analytics() {
    std::vector<std::string> seen;
    const Json answer = Do("events");
    for (const Json& event : answer["events"].items()) {
      if (event["kind"].As<std::string>() != "analytics") continue;
      const auto name = event["name"].As<std::string>();
      if (name != "EventStart" && name != "EventFailed" && name != "EventCompleted") continue;
      seen.push_back(fmt::format("{} {}", name, event["properties"]["EventNumber"].As<int>()));
      // The game-analytics service, the publisher's own analytics and the app-analytics service.
      EXPECT_THAT(event["providers"].AsList<int>(), ElementsAre(1, 0, 3)) << name;
    }
    return seen;
  }

  /// The spot of this level that shows the pickup, if one does.
  static Handle<core::CollectibleView> PlacedPickup(core::CollectibleTypes type) {
    Handle<core::CollectibleView> found;
    int shown = 0;
    for (const auto& spot : core::CollectibleController::Instance()->Collectibles()) {
      if (!spot || !spot->IsEnabled()) continue;
      for (const core::GraphicModel& graphic : spot->graphics) {
        if (graphic.type == type && graphic.gameObject && graphic.gameObject->activeSelf()) {
          found = spot;
          ++shown;
        }
      }
    }
    EXPECT_LE(shown, 1) << "one pickup to a level";

    return found;
  }

  /// The time on the menu's widget, or -1 if no widget is up.
  int WidgetSeconds() {
    const Json sight = Do("ui");
    for (const Json& text : sight["texts"].items()) {
      int h = 0;
      int m = 0;
      int s = 0;
      if (std::sscanf(text["text"].As<std::string>().c_str(), "%dh %dm %ds", &h, &m, &s) == 3) {
        return h * kHour + m * 60 + s;
      }
    }
    return -1;
  }

  /// Plays the level from the menu and kills the game as it ends, won or not. Whether the knife
  /// took the level's pickup is what the stored count must show, then and after the kill.
  void PlayALevel(core::CollectibleTypes type, bool carriesPickup) {
    const Handle<core::CollectibleView> pickup = PlacedPickup(type);
    ASSERT_EQ(static_cast<bool>(pickup), carriesPickup);
    const int before = Pref("collectibleCount");
    Do("run");
    const bool taken = pickup && !pickup->IsEnabled();
    const int count = before + (taken ? 1 : 0);
    EXPECT_EQ(Pref("collectibleCount"), count);
    Do("relaunch kill; until menu; wait 1");
    EXPECT_EQ(Pref("collectibleCount"), count);
  }

  /// Plays levels until the count is reached, and ends on the menu that deals the card.
  void CollectUpTo(core::CollectibleTypes type, int required, const std::string& theme) {
    for (int levels = 0; Pref("collectibleCount") < required; ++levels) {
      ASSERT_LT(levels, 4 * required) << "the bot keeps missing the pickup";
      PlayALevel(type, true);
      const int count = Pref("collectibleCount");
      if (count < required) {
        EXPECT_TRUE(SeesText(theme));
        EXPECT_TRUE(SeesText(fmt::format("{}/{}", count, required)));
      }
    }
  }

  /// Turns the event's one card and goes on.
  void ClaimTheCard() {
    ClickWhenShown("ContinueCard1");
    Do("wait 1.5");
    ClickWhenShown("ContinueCards");
    Do("wait 1");
  }

  static bool OwnsCarrot() {
    const auto shop = liveops::RewardHandler::CurrentShopData();
    const auto item = shop ? shop->GetItemByInitialId(kCarrot) : nullptr;
    return item && item->unlocked;
  }
};

class PickupEvents : public PickupEventsJourney, public testing::WithParamInterface<Look> {};

TEST_P(PickupEvents, TwoEventsCountEveryPickupDealTheirCardsAndFollowOneAnother) {
  const Look& look = GetParam();
  Launch({.cohort = look.cohort});
  // The very first visit starts the first event twice over, as the analytics have it.
  EXPECT_THAT(Analytics(), ElementsAre("EventStart 1", "EventStart 1"));
  EXPECT_TRUE(SeesText(look.firstTheme));
  EXPECT_TRUE(SeesText(fmt::format("0/{}", kFirstRequired)));
  EXPECT_NEAR(WidgetSeconds(), kDurationSeconds, kSlack);

  // Half a day on, the widget counts the rest of it.
  Do(fmt::format("clock +{}; relaunch quit; until menu; wait 1", 12 * kHour));
  EXPECT_NEAR(WidgetSeconds(), 12 * kHour, kSlack);
  CollectUpTo(look.firstPickup, kFirstRequired, look.firstTheme);
  EXPECT_THAT(Analytics(), IsEmpty());

  // The count reached: the menu deals the card, and the prize is counted in.
  const int coins = State("coins");
  ClaimTheCard();
  EXPECT_EQ(State("coins"), coins + kFirstCoins);
  EXPECT_THAT(Analytics(), ElementsAre("EventCompleted 1"));
  EXPECT_EQ(Pref("eventIndex"), 1);
  EXPECT_EQ(Pref("collectibleCount"), 0);
  EXPECT_EQ(Pref("rewardsClaimed"), 1);
  EXPECT_NEAR(StoredStart(), Now() + kDelaySeconds, kSlack);

  // The pause: no widget, and no pickup in the levels, even after a kill.
  EXPECT_EQ(WidgetSeconds(), -1);
  PlayALevel(look.secondPickup, false);
  Do("play 1");
  EXPECT_EQ(WidgetSeconds(), -1);
  EXPECT_EQ(Pref("rewardsClaimed"), 1);

  // The next event begins with its own theme and count.
  Do(fmt::format("clock +{}; relaunch kill; until menu; wait 1", kDelaySeconds));
  EXPECT_THAT(Analytics(), ElementsAre("EventStart 2"));
  EXPECT_TRUE(SeesText(look.secondTheme));
  EXPECT_TRUE(SeesText(fmt::format("0/{}", kSecondRequired)));
  EXPECT_NEAR(WidgetSeconds(), kDurationSeconds, kSlack);
  CollectUpTo(look.secondPickup, kSecondRequired, look.secondTheme);

  // Its card is a knife. A kill as soon as it is won neither loses it nor deals it again.
  EXPECT_FALSE(OwnsCarrot());
  ClickWhenShown("ContinueCard1");
  Do("wait 1.5; relaunch kill; until menu; wait 1");
  EXPECT_TRUE(OwnsCarrot());
  EXPECT_EQ(Pref("rewardsClaimed"), 2);
  EXPECT_EQ(Pref("eventIndex"), 2);
  EXPECT_FALSE(SeesButton("ContinueCard1"));
  EXPECT_EQ(WidgetSeconds(), -1);
  EXPECT_NEAR(StoredStart(), Now() + kDelaySeconds, kSlack);
  EXPECT_THAT(Analytics(), ElementsAre("EventCompleted 2"));
}

TEST_P(PickupEvents, ACountReachedIsPaidWhenTheMenuComesBackAfterTheEventRanOut) {
  const Look& look = GetParam();
  Launch({.cohort = look.cohort});
  CollectUpTo(look.firstPickup, kFirstRequired, look.firstTheme);
  Analytics();
  // Not seen until well after the end: the card is dealt all the same, and the event is no failure.
  Do(fmt::format("relaunch kill; clock +{}; relaunch quit; until menu; wait 1", 30 * kHour));
  const int coins = State("coins");
  EXPECT_FALSE(SeesText("TEST PROMO"));
  ClaimTheCard();
  EXPECT_EQ(State("coins"), coins + kFirstCoins);
  EXPECT_THAT(Analytics(), ElementsAre("EventCompleted 1"));
  // The made-over menu comes back whole; the classic one leaves the promotional slot hidden.
  EXPECT_EQ(SeesText("TEST PROMO"), look.madeOver);
  if (look.madeOver) EXPECT_TRUE(SeesButton("TabKnives"));
}

TEST_P(PickupEvents, TheWidgetCountsTheTimeAwayAndTheClockSetOnWithTheMenuUp) {
  const Look& look = GetParam();
  Launch({.cohort = look.cohort});
  const int shown = WidgetSeconds();
  ASSERT_GT(shown, kDurationSeconds - kSlack);
  // Two hours in the background, then the clock set on past the end, the menu up all along.
  Do(fmt::format("pause; clock +{}; resume; wait 0.5", 2 * kHour));
  EXPECT_NEAR(WidgetSeconds(), shown - 2 * kHour, 2);
  Do(fmt::format("clock +{}; wait 0.5", kDurationSeconds));
  EXPECT_EQ(WidgetSeconds(), 0);
}

TEST_P(PickupEvents, AnEventThatRunsOutFailsAndTheNextStartsFromTheLastVisit) {
  const Look& look = GetParam();
  Launch({.cohort = look.cohort});
  PlayALevel(look.firstPickup, true);
  const int count = Pref("collectibleCount");
  Analytics();

  // An hour back: the event is ahead of the clock and hides, its count kept; forward again, it
  // goes on with its time where it was.
  Do(fmt::format("clock -{}; relaunch kill; until menu; wait 1", kHour));
  EXPECT_EQ(WidgetSeconds(), -1);
  PlayALevel(look.firstPickup, false);
  Do(fmt::format("clock +{}; relaunch kill; until menu; wait 1", 2 * kHour));
  EXPECT_EQ(Pref("collectibleCount"), count);
  EXPECT_TRUE(SeesText(fmt::format("{}/{}", count, kFirstRequired)));
  EXPECT_LT(WidgetSeconds(), kDurationSeconds - kHour + kSlack);
  EXPECT_THAT(Analytics(), IsEmpty());

  // Thirty hours away: the event failed, and the next, due 23 hours after the last visit, starts
  // at once with nothing collected.
  Do(fmt::format("clock +{}; relaunch kill; until menu; wait 1", 30 * kHour));
  EXPECT_THAT(Analytics(), ElementsAre("EventFailed 1", "EventStart 2"));
  EXPECT_EQ(Pref("collectibleCount"), 0);
  EXPECT_TRUE(SeesText(look.secondTheme));
  EXPECT_TRUE(SeesText(fmt::format("0/{}", kSecondRequired)));
  EXPECT_NEAR(WidgetSeconds(), kDurationSeconds, kSlack);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PickupEvents,
    testing::Values(Look{"pickup_events", "DONUT DASH", "MELON MANIA",
                         core::CollectibleTypes::Donut, core::CollectibleTypes::Watermelon, true},
                    Look{"classic_pickup_events", "SUNNY DAYS", "CANDY RUSH",
                         core::CollectibleTypes::Sun, core::CollectibleTypes::Candy, false}),
    [](const auto& info) { return info.param.cohort; });

TEST_F(PickupEventsJourney, WithoutItsSwitchTheClassicLookKeepsTheCountForLater) {
  test::WarningLog warnings;
  platform::TemporaryFolder folder;
  // The count was reached in an earlier session.
  Launch({.cohort =
              folder.Write("cohort.json", R"({"RemoteConfigSettings": {"usePickupEvents": true}})"),
          .prefs = {{"Ostrel_PickupEvents_isFirstEventScheduled", 1},
                    {"Ostrel_PickupEvents_isFirstTimeVisitingEvent", 0},
                    {"Ostrel_PickupEvents_collectibleCount", kFirstRequired}}});
  // A warning, and nothing else: no card, no widget, the event as it was, and the game plays on.
  EXPECT_THAT(warnings.lines, Contains(HasSubstr("no reward screen without the PickupEventsFix")));
  EXPECT_FALSE(SeesButton("ContinueCard1"));
  EXPECT_EQ(WidgetSeconds(), -1);
  EXPECT_THAT(Analytics(), IsEmpty());
  Do("play 1; relaunch kill; until menu; wait 1");
  EXPECT_GE(Pref("collectibleCount"), kFirstRequired);
  EXPECT_EQ(Pref("eventIndex"), 0);
  EXPECT_EQ(Pref("rewardsClaimed"), 0);
  EXPECT_EQ(State("level"), 1);
}

TEST_F(PickupEventsJourney, ADamagedStartIsReplacedOnceSoThatTheEventStillEnds) {
  Launch({.cohort = "pickup_events",
          .prefs = {{"Ostrel_PickupEvents_isFirstEventScheduled", 1},
                    {"Ostrel_PickupEvents_isFirstTimeVisitingEvent", 0},
                    {"Ostrel_PickupEvents_eventStartTimestamp", "12:00 yesterday"}}});
  EXPECT_NEAR(StoredStart(), Now(), kSlack);
  EXPECT_NEAR(WidgetSeconds(), kDurationSeconds, kSlack);
  Do(fmt::format("clock +{}; relaunch kill; until menu; wait 1", 25 * kHour));
  EXPECT_THAT(Analytics(), ElementsAre("EventFailed 1", "EventStart 2"));
}

TEST_F(PickupEventsJourney, TheFifthLevelAsksForNotificationsAndTheReminderFollowsTheEvents) {
  Launch({.cohort = "pickup_events", .level = 5});
  EXPECT_EQ(Pref("hasNotificationAuthorization"), 1);
  const std::int64_t start = StoredStart();
  // Granted after the first visit, so the next one schedules the reminder: a first one when the
  // running event and the pause after it are over, then one every 47 hours.
  Do("play 1");
  const Json first = Do("notifications");
  ASSERT_EQ(first["notifications"].items().size(), 1u);
  const Json& reminder = first["notifications"].items()[0];
  EXPECT_EQ(reminder["title"].As<std::string>(), "A new event has begun!");
  EXPECT_EQ(reminder["repeat_seconds"].As<double>(), kDurationSeconds + kDelaySeconds);
  EXPECT_NEAR(reminder["seconds_to_next"].As<double>(),
              static_cast<double>(start + kDurationSeconds + kDelaySeconds - Now()), kSlack);

  // Once an event is completed, it counts from the start of the next one.
  CollectUpTo(core::CollectibleTypes::Donut, kFirstRequired, "DONUT DASH");
  ClaimTheCard();
  const Json next = Do("notifications");
  ASSERT_EQ(next["notifications"].items().size(), 1u);
  EXPECT_NEAR(next["notifications"].items()[0]["seconds_to_next"].As<double>(),
              static_cast<double>(kDelaySeconds + kDurationSeconds + kDelaySeconds), kSlack);
}

TEST_F(PickupEventsJourney, TheSecondGenerationWaitsForTheThirdSession) {
  Launch({.cohort = "pickup_events_v2"});
  for (int session = 1; session < 3; ++session) {
    SCOPED_TRACE(session);
    EXPECT_EQ(WidgetSeconds(), -1);
    EXPECT_THAT(Analytics(), IsEmpty());
    Do("relaunch quit; until menu; wait 1");
  }
  EXPECT_THAT(Analytics(), ElementsAre("EventStart 1", "EventStart 1"));
  EXPECT_TRUE(SeesText("DONUT DASH"));
  EXPECT_NEAR(WidgetSeconds(), kDurationSeconds, kSlack);
  PlayALevel(core::CollectibleTypes::Donut, true);
}

TEST_F(PickupEventsJourney, TheWidgetMakesWayForTheLevelsMission) {
  platform::TemporaryFolder folder;
  // The fourth level has a mission.
  Launch({.cohort = folder.Write("cohort.json", R"({
            "RemoteConfigSettings": {"usePickupEvents": true},
            "OptimizationS6Config": {"IsUIMakeoverEnabled": true},
            "OptimizationS3Config": {"IsSingularMissionEnabled": true}})"),
          .level = 3});
  const Json sight = Do("ui");
  float missionBottom = -1;
  float widgetTop = -1;
  for (const Json& text : sight["texts"].items()) {
    const auto words = text["text"].As<std::string>();
    const std::vector<float> rect = text["rect"].AsList<float>();
    if (words == "MISSION") missionBottom = rect[1];
    if (words == "DONUT DASH") widgetTop = rect[1];
  }
  ASSERT_GE(missionBottom, 0) << "no mission on this level";
  ASSERT_GE(widgetTop, 0);
  // The event's title lies below the whole of the mission's panel, whose heading is its top.
  EXPECT_GT(widgetTop, missionBottom + 0.1f);
}

}  // namespace
}  // namespace dorvent::test
