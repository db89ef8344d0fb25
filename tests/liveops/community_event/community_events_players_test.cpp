/*
 * Checks how the generated players of an event are made, stored, scored and ranked. Setup fills
 * playersList with names, countries, seeds and extra scores, or reads it back from the
 * preferences. UpdatePlayersDataScore turns that list and the event's elapsed time into the rows
 * of playerDataList, and EndGameScoreSharing adds a finished level's cuts to both. Tests that need
 * exact scores replace playersList by hand and arrange the timer or the increment period so that
 * time adds nothing.
 */
#include <gmock/gmock.h>

#include "community_event_fixture.h"
#include "engine/data/json.h"
#include "support/warning_log.h"

namespace dorvent::liveops::test {
namespace {

using Players = CommunityEventsPlayerHandler;
using testing::ElementsAre;
using testing::SizeIs;

// Keeps the order of the rows, which is what the ranking tests compare.
std::vector<std::string> Names(const std::vector<CommunityEventsPlayerData>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows)
    names.push_back(row.name);
  return names;
}

std::vector<int> Scores(const std::vector<CommunityEventsPlayerData>& rows) {
  std::vector<int> scores;
  for (const auto& row : rows)
    scores.push_back(row.score);
  return scores;
}

TEST_F(CommunityEventTest, AnEventsPlayersAreDistinctStoredCompactlyAndKeptAcrossLaunches) {
  manager->Setup();
  ASSERT_THAT(players->playersList, SizeIs(5));
  std::vector<std::string> names;
  for (const auto& player : players->playersList) {
    names.push_back(player.name);
    // The third country in the fixture is not Randomizable, so it must not turn up here.
    EXPECT_THAT(player.countryCode, testing::AnyOf("JP", "PE"));
    EXPECT_THAT(player.seed, testing::AllOf(testing::Ge(0), testing::Le(Players::kLargestSeed)));
  }
  // Sorted first because unique finds equal names only when they are neighbours.
  std::ranges::sort(names);
  EXPECT_EQ(std::ranges::unique(names).begin(), names.end());
  const CommunityEventsPlayerInfo& first = players->playersList.front();
  // Pins the stored form: no spaces and a fixed order of fields. Doubled braces in the pattern are
  // the format's way of writing single ones.
  EXPECT_THAT(players->PlayersData(),
              testing::StartsWith(fmt::format(R"({{"list":[{{"name":"{}","countryCode":"{}",)"
                                              R"("seed":{},"extraScore":{}}},)",
                                              first.name, first.countryCode, first.seed,
                                              first.extraScore)));
  EXPECT_GT(first.extraScore, 0) << "the start bonus";

  // A copy, since Restart replaces the handler that owns the list.
  const auto stored = players->playersList;
  Restart();
  manager->Setup();
  EXPECT_EQ(players->playersList, stored);

  // A stored list that cannot be read is made anew.
  for (const char* text : {"", "{", R"({"list": [{"name": 3}]})", R"({"list": []})"}) {
    // Damages the list alone; the event itself is still stored, so Setup resumes it and has to
    // make five new players for it.
    Prefs().SetString(Players::playersDataKey, text);
    Restart();
    dorvent::test::WarningLog warnings;
    manager->Setup();
    EXPECT_THAT(players->playersList, SizeIs(5)) << text;
  }
}

TEST_F(CommunityEventTest, AGeneratedPlayerGrowsBySeedOnceAPeriodHasPassedAndStopsAtTheEnd) {
  manager->Setup();
  // A reference into the settings that the manager points to, so the changes below act on the next
  // score asked for.
  CommunityEventsData& event = settings.eventsData.front();
  const CommunityEventsPlayerInfo player{.name = "Ann", .countryCode = "PE", .seed = 4242};
  const auto score = [&](double seconds) {
    return players->GetPlayerScoreGivenTime(player, platform::SpanOfSeconds(seconds)).score;
  };
  // With every increment worth 1, the score is the number of increments.
  event.minScoreIncrement = event.maxScoreIncrement = 1;
  const struct {
    double seconds;
    int increments;
  } cases[] = {{0, 0}, {60, 0}, {61, 1}, {600, 9}, {601, 10}, {600.999, 9}, {-120, 0}};
  // An increment counts once its 60 seconds have fully passed, in whole seconds: (601 - 1) / 60 =
  // 10, but 600 and 600.999 both give 599 / 60 = 9. Times before the start give 0.
  for (const auto& c : cases) {
    EXPECT_EQ(score(c.seconds), c.increments) << c.seconds;
  }

  event.minScoreIncrement = 2;
  event.maxScoreIncrement = 9;
  // Scores are worked out afresh from the seed on each call, not stored, so the same seed and time
  // must give the same result or rows would jump between updates.
  EXPECT_EQ(score(3000), score(3000)) << "the same seed, the same curve";
  EXPECT_GE(score(3000), score(2000));
  EXPECT_NE(players->GetPlayerScoreGivenTime({.seed = 1}, platform::SpanOfSeconds(3000)).score,
            players->GetPlayerScoreGivenTime({.seed = 2}, platform::SpanOfSeconds(3000)).score);
  // The extra score is added on top of the growth, which is 0 at the start.
  EXPECT_EQ(players->GetPlayerScoreGivenTime({.extraScore = 15}, platform::SpanOfSeconds(0)).score,
            15);
  // Peru is the second entry. The row points at the country in the storage and does not hold its
  // own.
  EXPECT_EQ(players->GetPlayerScoreGivenTime(player, {}).countryData, &countries.Countries[1]);

  // After the event's hour the scores stand still.
  players->UpdatePlayersDataScore();
  MoveClock(60 * 60);
  players->UpdatePlayersDataScore();
  const int atEnd = manager->TotalProgress();
  MoveClock(5 * 60 * 60);
  // The update would otherwise end the event, as it does in the menu once time or target is
  // reached.
  manager->isGameRunning = true;  // Leave the event's end out of this.
  players->UpdatePlayersDataScore();
  EXPECT_EQ(manager->TotalProgress(), atEnd);
}

TEST_F(CommunityEventTest, ALevelsCutsAreSharedAmongTheLeadingRanksAndGoToTheFirstOfAName) {
  manager->Setup();
  manager->SetPlayerJoinedEvent(true);
  // Two players called Bob, to show where a share goes when it is looked up by name.
  players->playersList = {{.name = "Ann", .seed = 1, .extraScore = 50},
                          {.name = "Bob", .seed = 2, .extraScore = 40},
                          {.name = "Bob", .seed = 3, .extraScore = 30},
                          {.name = "Cid", .seed = 4, .extraScore = 20}};
  // Started anew, so no time has passed and the scores are the extra scores alone.
  manager->EventTimer.Active(std::chrono::hours(1));
  players->UpdatePlayersDataScore();
  EXPECT_THAT(Scores(players->playerDataList), ElementsAre(50, 40, 30, 20));

  // Ranks 1 to 3 get 10 cuts x 2 / (3 - 1) each; both Bobs' shares go to the first Bob.
  for (int cut = 0; cut < 10; ++cut)
    manager->Progress(1, true);
  players->EndGameScoreSharing();
  // Each row shows its own share of 10, so the two Bobs read 50 and 40. In playersList below, the
  // first Bob takes both shares, 40 + 20 = 60, and the second stays at 30.
  EXPECT_THAT(Scores(players->playerDataList), ElementsAre(60, 50, 40, 20));
  EXPECT_EQ(players->playersList[0].extraScore, 60);
  EXPECT_EQ(players->playersList[1].extraScore, 60);
  EXPECT_EQ(players->playersList[2].extraScore, 30);
  // The shares are stored at once, so a restart after the level keeps them.
  EXPECT_EQ(players->GetSavedEventsPlayerInfos(), players->playersList);

  // No cuts, or one rank to share with, share nothing.
  manager->playerProgressTemporary = 0;
  players->EndGameScoreSharing();
  // The smallest share rank is 1 as well, so the divisor, largest less smallest, would be 0.
  settings.eventsData.front().maxScoreShare = 1;
  manager->playerProgressTemporary = 10;
  players->EndGameScoreSharing();
  // Still 60: neither call has added anything.
  EXPECT_EQ(players->playersList[0].extraScore, 60);
}

TEST_F(CommunityEventTest, EveryoneIsRankedBestFirstAndThePlayerComesAfterAnEqualScore) {
  manager->Setup();
  manager->SetPlayerJoinedEvent(true);
  manager->Progress(40, false);
  players->playersList = {{.name = "Ann", .extraScore = 10},
                          {.name = "Bob", .extraScore = 40},
                          {.name = "Cid", .extraScore = 90},
                          {.name = "Dee", .extraScore = 40}};
  // Starts two hours earlier and lasts three, so the event is well under way and ends an hour
  // after its original start.
  manager->EventTimer.Active(manager->EventTimer.StartDate() - std::chrono::hours(2),
                             std::chrono::hours(3));
  // Longer than the 7200 seconds that have passed, so nobody has grown and the extra scores decide
  // the order.
  settings.eventsData.front().secondsForIncrementFakePlayersProgress = 100000;
  players->UpdatePlayersDataScore();
  const auto everyone = players->GetUserIncludedDataList();
  // Bob and Dee are level at 40 and keep their order in the list; the player, also at 40, comes
  // after both.
  EXPECT_THAT(Names(everyone), ElementsAre("Cid", "Bob", "Dee", "YOU", "Ann"));
  EXPECT_THAT(Scores(everyone), ElementsAre(90, 40, 40, 40, 10));
}

TEST_F(CommunityEventTest, ThePlayerIsFromTheFallbackCountryUntilTheLookupAnswers) {
  countries.Countries[2].Randomizable = false;
  EXPECT_EQ(players->currentUserData.name, "YOU");
  ASSERT_NE(players->currentUserData.countryData, nullptr);
  // Already filled before Setup, so a row can be drawn while no country is known.
  EXPECT_EQ(players->currentUserData.countryData->Code, "US");
  manager->Setup();
  // The lookup's answer arrives over the following frames, not within Setup.
  RunFrames(3);
  ASSERT_NE(players->currentUserData.countryData, nullptr);
  EXPECT_EQ(players->currentUserData.countryData->Code, "JP");
}

TEST_F(CommunityEventTest, SeedsAreFreshWhileTheyCanBe) {
  std::vector<int> seeds;
  for (int k = 0; k < 200; ++k)
    Players::GenerateRandomSeed(seeds);
  // Sorted on a copy so that equal seeds become neighbours for unique.
  std::vector<int> sorted = seeds;
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::unique(sorted).begin(), sorted.end());
}

}  // namespace
}  // namespace dorvent::liveops::test
