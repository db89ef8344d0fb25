/*
 * Builds the small scene that the community event tests run in and records what the manager asks
 * of its screens. The constructor fills the names, countries and settings and launches once; a
 * test then calls the manager's Setup itself, after changing whatever Setup should find. Restart
 * throws the scene away and builds another on the same preferences, while the pool, countries and
 * settings belong to the fixture and carry over with the test's changes. Time moves only through
 * the simulated clock.
 */
#pragma once

#include <string>
#include <vector>

#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_player_handler.h"
#include "liveops/community_event/community_events_profile_generator.h"
#include "liveops/community_event/community_events_screens.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/country_data.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/pseudo_pool.h"
#include "liveops/profiles/randomize_pseudo.h"
#include "support/engine_test.h"

namespace dorvent::liveops::test {

/// Writes down what the manager asks of the screens, in order.
class RecordingScreens final : public CommunityEventsScreens {
 public:
  void ActivateBadge(bool active) override { calls.push_back(active ? "badge" : "no badge"); }
  void SetupBadge() override { calls.push_back("setup badge"); }
  void SetupLeaderBoard() override { calls.push_back("setup board"); }
  void UpdateLeaderboardFields() override { calls.push_back("rows"); }
  void UpdateProgressBar() override { calls.push_back("bars"); }
  void ShowEventPopup() override { calls.push_back("popup"); }
  void HideEventPopup() override { calls.push_back("no popup"); }
  void ShowFirstTimePopup(bool active) override {
    calls.push_back(active ? "first popup" : "no first popup");
  }
  void ShowRewardScreen() override { calls.push_back("reward"); }
  void PrepareEndScreen() override { calls.push_back("prepare panel"); }
  void AnimateEndScreen() override { calls.push_back("animate panel"); }
  void HideEndScreen() override { calls.push_back("hide panel"); }

  // Compares whole entries, so "popup" is not found in "first popup" or "no popup".
  bool Saw(std::string_view call) const { return std::ranges::find(calls, call) != calls.end(); }

  // Launch adds a new recorder, so after a Restart the list holds the calls of the new launch
  // alone.
  std::vector<std::string> calls;
};

/// Two events, 0 and 7, each of an hour, with five generated players from two countries, in a
/// scene that is built again on every launch.
class CommunityEventTest : public dorvent::test::EngineTest {
 protected:
  static constexpr int kFirstEvent = 0;
  static constexpr int kNextEvent = 7;

  CommunityEventTest() {
    // Eight names for five generated players, which leaves room for all five to differ.
    pool._strings = {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"};
    // The last flag is Randomizable: generated players come from Japan or Peru, while the United
    // States serves as the player's own country until the lookup answers.
    countries.Countries = {{"Japan", "JP", FlagOfCode("JP"), true},
                           {"Peru", "PE", FlagOfCode("PE"), true},
                           {"United States", "US", FlagOfCode("US"), false}};
    // One increment of 1 to 3 points a minute over 60 minutes. Tests work out their expected
    // scores from these numbers, so a change here reaches many of them.
    const CommunityEventsData first{.eventID = kFirstEvent,
                                    .minScoreIncrement = 1,
                                    .maxScoreIncrement = 3,
                                    .minScoreShare = 1,
                                    .maxScoreShare = 3,
                                    .minPlayerScoreMultiply = 2,
                                    .maxPlayerScoreMultiply = 3,
                                    .eventDuration = 60,
                                    .secondsForIncrementFakePlayersProgress = 60,
                                    .targetScore = 1000,
                                    .howManyFakePlayerJoin = 5,
                                    .numberOfTopFakePlayers = 6,
                                    .skinReplaceCoinAmount = 300,
                                    .winRewardsList = {{.value = 100}},
                                    .loseRewardsList = {{.value = 40}}};
    // A copy, so a test that edits eventsData.front() changes event 0 and leaves event 7 as it
    // was.
    CommunityEventsData next = first;
    next.eventID = kNextEvent;
    settings.eventsData = {first, next};
    Launch();
  }

  /// The scene of a new launch, on the preferences so far.
  void Launch() {
    // Set on every launch, so a test that wants other switches has to change them after Launch or
    // Restart and before Setup.
    core::RemoteConfiguration& remote = Shared<core::RemoteConfiguration>();
    remote.S5Config.IsCommunityEventsEnabled = true;
    remote.CommunityEventsConfig.CooldownMinute = 30;
    // The level is copied here, so setting the field has no effect until the next Restart.
    Values().playerLevel.Value = level;
    device->simulatedNetwork().pages["lookup"] = R"({"countryCode": "JP"})";
    NewObject("Pseudos").Add<RandomizePseudo>();
    auto& generator = NewObject("Generator").Add<PlayerProfileGenerator>();
    generator._namesPool = &pool;
    generator._dataStorage = &countries;
    auto& eventGenerator = NewObject("EventGenerator").Add<CommunityEventsProfileGenerator>();
    eventGenerator.namesPool = &pool;
    eventGenerator.dataStorage = &countries;
    NewObject("Lookup").Add<CountryCodeProvider>().url = "http://lookup/json";
    Object& holder = NewObject("CommunityEvents");
    manager = holder.Add<CommunityEventsManager>();
    // A pointer to the fixture's own settings: what a test edits there reaches the manager without
    // a new launch.
    manager->settings = &settings;
    players = holder.Add<CommunityEventsPlayerHandler>();
    manager->playerHandler = players;
    screens = holder.Add<RecordingScreens>();
    manager->mainScreenHandler = screens;
  }

  /// Quits as a kill would, with what the last frame committed, and launches again.
  void Restart() {
    // The frames come first so that preferences the test has just written are committed; the
    // relaunch would otherwise drop them.
    RunFrames();
    Relaunch();
    Launch();
  }

  // Negative seconds set the clock back. No frame runs here, so a test calls OnEventTimeFinish or
  // OnCooldownFinish itself, or restarts, for the manager to notice.
  void MoveClock(double seconds) {
    device->simulatedClock().Advance(platform::SpanOfSeconds(seconds));
  }

  int Int(const char* key) const { return Prefs().GetInt(key); }
  std::string Text(const char* key) const { return Prefs().GetString(key); }

  int level = 1;  ///< The first level of the event, counted from 0.
  PseudoPool pool{.name = "TestPool"};
  CountriesDataStorage countries;
  CommunityEventsSettings settings;
  // Launch points these three at the new scene's components; a plain reference taken from them
  // before a Restart must not be used after it.
  Handle<CommunityEventsManager> manager;
  Handle<CommunityEventsPlayerHandler> players;
  Handle<RecordingScreens> screens;
};

}  // namespace dorvent::liveops::test
