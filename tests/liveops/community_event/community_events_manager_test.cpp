/*
 * Follows an event through its life: queued, started, joined, scored, ended, rewarded and cooled
 * down, with restarts and clock changes in between. The manager keeps its state in preferences,
 * which the tests read and sometimes damage directly, and Setup rebuilds the running event or
 * cooldown from them after each launch. What the player sees is checked through the recorded
 * screen calls. The remaining tests cover the timers' text form, the pet tutorial that delays the
 * first setup, and the validation of the settings file.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "community_event_fixture.h"
#include "engine/data/json.h"
#include "platform/clock.h"
#include "services/pet_service.h"
#include "support/warning_log.h"

namespace dorvent::liveops::test {
namespace {

using Manager = CommunityEventsManager;
using testing::HasSubstr;

// In seconds, the unit that MoveClock takes and TotalSeconds gives.
constexpr double kMinute = 60;

TEST_F(CommunityEventTest, TimersStoreTheirLocalStartAndLengthAndCountDownInWholeSeconds) {
  CommunityEventsTimer timer;
  const DateTime start = *DateTime::FromCalendar(2026, 12, 18, 14, 5, 9);
  timer.Active(start, std::chrono::hours(24));
  // Day first, then "@" and the length with its days before a dot: 24 hours is one day and no
  // hours, 1.00:00:00.
  EXPECT_EQ(timer.GetSaveData(), "18/12/2026 14:05:09@1.00:00:00");

  // Days are dropped, so 26:05:09 shows as 02:05:09. Part seconds are cut, not rounded, so 999 ms
  // shows zero, and a time already past shows zero instead of a negative count.
  const struct {
    TimeSpan remaining;
    const char* shown;
  } cases[] = {
      {std::chrono::hours(26) + std::chrono::minutes(5) + std::chrono::seconds(9), "02:05:09"},
      {std::chrono::hours(3) + std::chrono::minutes(7) + std::chrono::seconds(45), "03:07:45"},
      {std::chrono::seconds(3660), "01:01:00"},
      {std::chrono::milliseconds(999), "00:00:00"},
      {-std::chrono::seconds(5), "00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountdownText(c.remaining), c.shown);
  }
}

TEST_F(CommunityEventTest, TimersReadBackWhatTheyStoredAndAnythingElseEndsNow) {
  CommunityEventsTimer timer;
  // Without a start given, the timer runs from the current time.
  timer.Active(std::chrono::minutes(90));
  CommunityEventsTimer read;
  EXPECT_TRUE(read.Load(timer.GetSaveData()));
  EXPECT_EQ(read.GetSaveData(), timer.GetSaveData());
  // The text holds whole seconds, so a fraction in the start is lost on the way; hence the margin
  // of one second.
  EXPECT_NEAR(platform::TotalSeconds(read.RemainTime()), 90 * kMinute, 1);
  // The timer still runs on the 90 minutes loaded above when the first bad text arrives, so a
  // failed Load must also end it and not just return false.
  for (const char* text : {"", "18/12/2026 14:05:09", "2026-12-18@01:00:00", "18/12/2026@x"}) {
    EXPECT_FALSE(read.Load(text)) << text;
    EXPECT_FALSE(read.IsActive()) << text;
  }
}

TEST_F(CommunityEventTest, APlayerWhoMeetsTheFeatureAtItsFirstLevelRunsEventZeroOnceThenTheNext) {
  manager->Setup();
  EXPECT_EQ(Text(Manager::EventQueKey), "0-7");
  EXPECT_EQ(Int(Manager::ActiveEventIDKey), kFirstEvent);
  EXPECT_TRUE(manager->EventTimer.IsActive());
  EXPECT_TRUE(screens->Saw("first popup")) << "the first version greets the player first";
  EXPECT_FALSE(manager->IsPlayerJoinedEvent());

  // Over, unjoined and short of the target: no reward, a cooldown, then event 7 for ever.
  MoveClock(61 * kMinute);
  Restart();
  manager->Setup();
  EXPECT_FALSE(screens->Saw("reward"));
  EXPECT_TRUE(manager->CooldownTimer.IsActive());
  // Counted from the event's scheduled end.
  EXPECT_NEAR(platform::TotalSeconds(manager->CooldownTimer.RemainTime()), 29 * kMinute, 1);
  // Each round steps 31 minutes over a 30 minute cooldown, then 61 over an hour's event. Event 0
  // stays in the queue behind 7 but is not run again.
  for (int event = 0; event < 3; ++event) {
    MoveClock(31 * kMinute);
    manager->OnCooldownFinish();
    EXPECT_EQ(Int(Manager::ActiveEventIDKey), kNextEvent);
    EXPECT_EQ(Text(Manager::EventQueKey), "7-0");
    MoveClock(61 * kMinute);
    manager->OnEventTimeFinish();
  }
}

TEST_F(CommunityEventTest, APlayerWhoMeetsTheFeatureLaterNeverSeesEventZero) {
  level = 5;
  // The constructor has already launched at level 1, so the new level needs a second launch. Setup
  // has not run yet, so no queue is stored from the first.
  Restart();
  manager->Setup();
  EXPECT_EQ(Text(Manager::EventQueKey), "7");
  EXPECT_EQ(Int(Manager::ActiveEventIDKey), kNextEvent);
}

TEST_F(CommunityEventTest, NothingStartsBeforeTheFirstLevelOrWithTheSwitchesOff) {
  level = 0;
  Restart();
  manager->Setup();
  // The stored start date is the sign that an event has begun; without the key, nothing has
  // started.
  EXPECT_FALSE(Prefs().HasKey(Manager::EventStartDateKey));
  level = 1;
  Restart();
  // After the Restart, because Launch turns this switch on again.
  Shared<core::RemoteConfiguration>().S5Config.IsCommunityEventsEnabled = false;
  manager->Setup();
  EXPECT_FALSE(Prefs().HasKey(Manager::EventStartDateKey));
}

TEST_F(CommunityEventTest, WithoutTheFirstTimePopupThePlayerJoinsAndSeesTheEvent) {
  // With this switch on, Setup itself joins the player and opens the event popup. With it off, as
  // in the first-level test, the player is greeted and stays unjoined.
  Shared<core::RemoteConfiguration>().S5Config.IsCommunityEventsV1_1Enabled = true;
  manager->Setup();
  EXPECT_TRUE(manager->IsPlayerJoinedEvent());
  EXPECT_TRUE(screens->Saw("popup"));
  EXPECT_FALSE(screens->Saw("first popup"));
}

TEST_F(CommunityEventTest, AWonLevelBanksAJoinedPlayersCutsAndALostOneLosesThem) {
  manager->Setup();
  // With true, the points wait in playerProgressTemporary until the level is won; with false, as
  // in later tests, they go straight to the stored score.
  manager->Progress(1, true);
  EXPECT_EQ(Int(Manager::UserScoreKey), 0) << "nobody has joined yet";
  manager->SetPlayerJoinedEvent(true);
  for (int cut = 0; cut < 7; ++cut)
    manager->Progress(1, true);
  EXPECT_EQ(Int(Manager::UserScoreKey), 0);
  manager->OnGameStarted();
  // Winning moves the seven waiting cuts into the stored score, 0 + 7 = 7.
  EXPECT_TRUE(manager->OnGameSuccess());
  EXPECT_EQ(Int(Manager::UserScoreKey), 7);
  // Checks that both calls were made, whatever their order and whatever else was called.
  EXPECT_THAT(screens->calls, testing::IsSupersetOf({"prepare panel", "animate panel"}));

  Restart();
  manager->Setup();
  manager->OnGameStarted();
  for (int cut = 0; cut < 5; ++cut)
    manager->Progress(1, true);
  Restart();  // The level was lost: the scene reloads without the end screen's step.
  manager->Setup();
  // Still 7 and not 12: the five cuts were held in memory and went with the old scene.
  EXPECT_EQ(Int(Manager::UserScoreKey), 7);
}

TEST_F(CommunityEventTest, AnEventThatEndedWhileTheGameWasClosedOffersItsRewardThenCoolsDown) {
  manager->Setup();
  manager->SetPlayerJoinedEvent(true);
  const DateTime end = manager->EventTimer.FinishDate();
  // Four hours past the end of the one-hour event.
  MoveClock(5 * 60 * kMinute);
  Restart();
  manager->Setup();
  EXPECT_TRUE(screens->Saw("reward"));
  EXPECT_TRUE(manager->CanPlayerGetReward());

  // Marked before OnRewardsGet, the order in which the other tests report a paid reward too.
  Manager::SetPlayerGotReward(true);
  manager->OnRewardsGet();
  EXPECT_FALSE(manager->CanPlayerGetReward());
  EXPECT_TRUE(manager->CooldownTimer.IsActive()) << "the cooldown counts from the answer";
  // Counted from the event's start, the answer comes at 5:00 and the cooldown ends at 5:30.
  // Counted from the event's end at 1:00 it would have been over at 1:30, before the player came
  // back.
  EXPECT_GT(manager->CooldownTimer.FinishDate(), end + std::chrono::minutes(30));

  // A relaunch during the cooldown shows it again, and offers nothing twice.
  screens->calls.clear();
  Restart();
  manager->Setup();
  EXPECT_FALSE(screens->Saw("reward"));
  EXPECT_TRUE(manager->CooldownTimer.IsActive());
  MoveClock(31 * kMinute);
  Restart();
  manager->Setup();
  EXPECT_TRUE(manager->EventTimer.IsActive());
  // Starting the next event clears the mark, or its reward could not be offered.
  EXPECT_FALSE(Manager::IsPlayerGotReward());
}

TEST_F(CommunityEventTest, AnUnjoinedPlayerIsOfferedASuccessfulEventsRewardOnceInALifetime) {
  manager->Setup();
  // Lifts the shared score to the target, which makes the event a success, and then asks whether
  // the reward is on offer.
  const auto successful = [this] {
    manager->SetTotalProgress(settings.eventsData.front().targetScore);
    return manager->CanPlayerGetReward();
  };
  EXPECT_TRUE(successful());
  // Two marks: this one lasts for the player's lifetime, the next one for a single event.
  Manager::SetPlayerGotRewardWithoutJoinEventBefore(true);
  Manager::SetPlayerGotReward(true);
  EXPECT_FALSE(successful());
  Manager::SetPlayerGotReward(false);  // The next event.
  // The event's own mark is clear again, so the lifetime mark alone refuses here.
  EXPECT_FALSE(successful());
  manager->SetPlayerJoinedEvent(true);
  // The lifetime mark does not bind a player who has joined.
  EXPECT_TRUE(successful());
}

TEST_F(CommunityEventTest, AStoredEventWithoutADefinitionMovesOnAndKeepsItsTimeAndScores) {
  manager->Setup();
  manager->SetPlayerJoinedEvent(true);
  manager->Progress(12, false);
  const std::string start = Text(Manager::EventStartDateKey);
  const std::string stored = players->PlayersData();
  // The fixture defines events 0 and 7, so 3 stands for an event that the settings no longer hold.
  Prefs().SetInt(Manager::ActiveEventIDKey, 3);
  Prefs().SetString(Manager::EventQueKey, "3-7-0");

  Restart();
  // Opened before Setup, which is where the warning is written.
  dorvent::test::WarningLog warnings;
  manager->Setup();
  EXPECT_EQ(Int(Manager::ActiveEventIDKey), kNextEvent);
  // The undefined 3 is taken off the front and the rest keeps its order, so 7 takes over the
  // running time and the scores.
  EXPECT_EQ(Text(Manager::EventQueKey), "7-0");
  EXPECT_EQ(Text(Manager::EventStartDateKey), start);
  EXPECT_EQ(Int(Manager::UserScoreKey), 12);
  EXPECT_EQ(players->PlayersData(), stored);
  EXPECT_THAT(warnings.lines, testing::Contains(HasSubstr("3 has no definition")));

  // With no defined ID left, the queue is made again.
  Prefs().SetInt(Manager::ActiveEventIDKey, 3);
  Prefs().SetString(Manager::EventQueKey, "3-4");
  Restart();
  manager->Setup();
  // The new queue is 7 alone, not the 0-7 of a player starting at this level, so event 0 does not
  // come back.
  EXPECT_EQ(Text(Manager::EventQueKey), "7");
  EXPECT_EQ(Int(Manager::ActiveEventIDKey), kNextEvent);
}

TEST_F(CommunityEventTest, AStartThatCannotBeReadIsWrittenBackOnceSoThatTheNextEventComes) {
  Prefs().SetString(Manager::EventStartDateKey, "yesterday");
  Prefs().SetString(Manager::EventQueKey, "7-0");
  Prefs().SetInt(Manager::ActiveEventIDKey, kNextEvent);
  manager->Setup();
  const std::string written = Text(Manager::EventStartDateKey);
  // The replacement puts the event in the past, so Setup goes straight to a cooldown.
  EXPECT_NE(written, "yesterday");
  EXPECT_TRUE(manager->CooldownTimer.IsActive());

  // Relaunching does not push the cooldown on.
  MoveClock(20 * kMinute);
  Restart();
  manager->Setup();
  EXPECT_EQ(Text(Manager::EventStartDateKey), written);
  MoveClock(11 * kMinute);
  Restart();
  manager->Setup();
  // 20 + 11 = 31 minutes since the first launch, just past the cooldown of 30. Had the second
  // launch written a new start, 19 minutes would still be left.
  EXPECT_TRUE(manager->EventTimer.IsActive());
}

TEST_F(CommunityEventTest, ClockMovedBackNeitherEndsNorRestartsTheEventNorPaysTwice) {
  manager->Setup();
  manager->SetPlayerJoinedEvent(true);
  const std::string start = Text(Manager::EventStartDateKey);
  // Two hours and more before the event's start, so the elapsed time is negative.
  MoveClock(-3 * 60 * kMinute);
  Restart();
  manager->Setup();
  EXPECT_TRUE(manager->EventTimer.IsActive());
  EXPECT_EQ(Text(Manager::EventStartDateKey), start);
  EXPECT_FALSE(screens->Saw("reward"));
  // Time before the start must count as none, or the generated players' scores would fall below
  // zero.
  EXPECT_GE(manager->TotalProgress(), 0);

  // Undoes the step back and lands 61 minutes after the start, one past the end.
  MoveClock(3 * 60 * kMinute + 61 * kMinute);
  manager->OnEventTimeFinish();
  EXPECT_TRUE(screens->Saw("reward"));
  Manager::SetPlayerGotReward(true);
  manager->OnRewardsGet();
  MoveClock(-10 * kMinute);  // Back into the event that was paid.
  screens->calls.clear();
  Restart();
  manager->Setup();
  EXPECT_FALSE(screens->Saw("reward"));
  // The mark has to survive: the clock now reads 51 minutes into the paid event, which could
  // otherwise end and pay again.
  EXPECT_TRUE(Manager::IsPlayerGotReward());
}

/// A pet manager of the test's own.
class Pets final : public Component, public services::PetService {
 public:
  int CurrentFoodCount() const override { return 0; }
  int CurrentFoodBucketSize() const override { return 1; }
  bool IsTutorialIntroduced() const override { return false; }
  bool IsTutorialStart() const override { return tutorial; }
  void SetTutorialStart(bool start) override { tutorial = start; }
  bool IsOnAvatarScreen() const override { return false; }
  Promise ShowNewMonsterUI() override { return Promise::Resolved(); }
  void CloseFoodCounter(bool) override {}
  void CloseAvatarButton(bool) override {}

  // The one answer a test can change; it stands for a tutorial in progress.
  bool tutorial = false;
};

TEST_F(CommunityEventTest, AnInactivePetManagerCountsAsNoneAndAnActiveOneDefersTheFirstEvent) {
  Object& pets = NewObject("Pets");
  pets.Add<Pets>();
  // Switched off before Setup, which then has to go on as if there were no pets.
  pets.SetActive(false);
  manager->Setup();
  EXPECT_TRUE(Prefs().HasKey(Manager::EventStartDateKey)) << "the first event has started";

  Restart();
  // Without a start and a queue, the coming Setup faces a first event again, this time with an
  // active pet manager.
  Prefs().DeleteKey(Manager::EventStartDateKey);
  Prefs().DeleteKey(Manager::EventQueKey);
  NewObject("Pets").Add<Pets>();
  manager->Setup();
  EXPECT_FALSE(Prefs().HasKey(Manager::EventStartDateKey));
  EXPECT_TRUE(screens->Saw("no badge"));
  // Leaving the avatar screen is what starts the event that Setup put off.
  manager->OnExitAvatarScreen();
  EXPECT_TRUE(manager->EventTimer.IsActive());
}

TEST_F(CommunityEventTest, ASetUpThatThePetTutorialHeldBackLoadsTheStoredEventBeforeItsBadge) {
  manager->Setup();
  manager->SetPlayerJoinedEvent(true);
  manager->Progress(5, false);
  MoveClock(10 * kMinute);
  Restart();
  // A running tutorial stops Setup before it has loaded the stored event, so the timer is still
  // empty when the screen is left.
  NewObject("Pets").Add<Pets>().tutorial = true;
  manager->Setup();
  EXPECT_FALSE(manager->isFeatureSetupComplete);
  manager->OnExitAvatarScreen();
  EXPECT_TRUE(manager->EventTimer.IsActive()) << "the stored event, not a timer that has ended";
  // The stored hour less the ten minutes that passed: 50 minutes.
  EXPECT_NEAR(platform::TotalSeconds(manager->EventTimer.RemainTime()), 50 * kMinute, 1);
  EXPECT_FALSE(screens->Saw("reward"));
  EXPECT_EQ(Int(Manager::UserScoreKey), 5);
}

TEST_F(CommunityEventTest, ReachingTheTargetInTheMenuEndsTheEventAndALevelWaitsForTheMenu) {
  manager->Setup();
  manager->SetPlayerJoinedEvent(true);
  manager->OnGameStarted();
  manager->Progress(settings.eventsData.front().targetScore, false);
  // Reaching the target is noticed in this update, not in Progress, so the test calls it both
  // during the level and after it.
  players->UpdatePlayersDataScore();
  EXPECT_FALSE(screens->Saw("reward")) << "not while a level runs";
  // The new scene's manager has no level running, while the score of 1000 comes back from the
  // preferences.
  Restart();
  manager->Setup();
  players->UpdatePlayersDataScore();
  EXPECT_TRUE(screens->Saw("reward"));
}

TEST_F(CommunityEventTest, SettingsRefuseDataThatNoEventCouldRunOn) {
  const Json good = Json::LoadAsset(CommunityEventsSettings::kFile);
  EXPECT_NO_THROW(CommunityEventsSettings::Read(good));
  const CommunityEventsSettings shipped = CommunityEventsSettings::Read(good);
  // The cases below build their list from the first and the last event, which have to be two
  // different ones.
  ASSERT_GE(shipped.eventsData.size(), 2u);
  EXPECT_EQ(shipped.eventsData.front().eventID, 0);
  for (const CommunityEventsData& event : shipped.eventsData) {
    EXPECT_GT(FirstCoinAmount(event.winRewardsList), 0);
    EXPECT_GT(FirstCoinAmount(event.loseRewardsList), 0);
  }

  // Gives the shipped file with one field of its first event replaced and the list cut to the
  // first and last events. It works on copies, so the cases do not affect one another.
  const auto broken = [&good](std::string_view field, Json value) {
    Json file = good;
    const Json& events = good["eventsData"];
    Json event = events.items().front();
    event.Set(field, std::move(value));
    Json list = Json::Array({event, events.items().back()});
    file.Set("eventsData", list);
    return file;
  };
  const struct {
    Json file;
    const char* field;
  } cases[] = {
      {broken("targetScore", 0), "targetScore"},
      {broken("eventDuration", 0), "eventDuration"},
      {broken("secondsForIncrementFakePlayersProgress", 0),
       "secondsForIncrementFakePlayersProgress"},
      {broken("winRewardsList", Json::Array()), "winRewardsList"},
      {broken("numberOfTopFakePlayers", 40), "numberOfTopFakePlayers"},
      {broken("maxScoreShare", 0), "maxScoreShare"},
      {broken("eventID", 1), "eventID"},
      {Json(good).Set("eventsData", Json::Array()), "eventsData"},
      {Json(good).Set("skinRewards", "NoSuchKnives"), "skinRewards"},
  };
  for (const auto& c : cases) {
    try {
      // Written out and parsed again under the file's name, so that the error can name the file as
      // it would for a real one.
      CommunityEventsSettings::Read(Json::Parse(c.file.Dump(), CommunityEventsSettings::kFile));
      // Reached when Read accepts the bad data; without it such a case would pass unnoticed.
      ADD_FAILURE() << c.field;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("community_events.json")) << c.field;
      EXPECT_THAT(error.what(), HasSubstr(c.field)) << error.what();
    }
  }
}

// Conversion cuts toward zero, so 2.9 becomes 2 and -1.7 becomes -1, not -2. Infinity is held at
// the largest int and a value that is not a number becomes 0.
TEST(CommunityEventsData, RangesSetAsFloatsKeepTheWholePartsOfEachEndAndNoOtherPair) {
  using Range = std::pair<float, float>;
  using Ints = std::pair<int, int>;
  CommunityEventsData event;
  event.SetFakePlayerScoreIncrementRange({2.9f, 7.5f});
  event.SetFakePlayerScoreShareRange({-1.7f, 3.99f});
  event.SetPlayerScoreMultiplyRange({1.0f, std::numeric_limits<float>::infinity()});
  EXPECT_EQ(event.FakePlayerIncrementScoreRangeInt(), Ints(2, 7));
  EXPECT_EQ(event.FakePlayerScoreShareRangeInt(), Ints(-1, 3));
  EXPECT_EQ(event.PlayerScoreMultiplyRangeInt(), Ints(1, std::numeric_limits<int>::max()));
  EXPECT_EQ(event.FakePlayerScoreIncrementRange(), Range(2, 7));
  EXPECT_EQ(event.FakePlayerScoreShareRange(), Range(-1, 3));

  event.SetFakePlayerScoreShareRange({std::nanf(""), 4});
  EXPECT_EQ(event.FakePlayerScoreShareRangeInt(), Ints(0, 4));
  // Setting one pair must leave the others alone: this one still has its values from above.
  EXPECT_EQ(event.FakePlayerIncrementScoreRangeInt(), Ints(2, 7));
}

}  // namespace
}  // namespace dorvent::liveops::test
