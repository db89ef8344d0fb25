/*
 * Wins five levels in a row with the leaderboard on the win screen, leaving that screen in a
 * different way each time. One player carries through all five, so rank and coins build up, and
 * each round checks them against what the round before left. The stored rank moves first, the
 * shown rank follows after the scroll, and the reward is paid on the way back to the menu. Kills
 * at several points check that nothing is lost or paid twice.
 */
#include <string>

#include <fmt/core.h>

#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "engine/scene/shared.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "platform/preferences.h"
#include "progression/leaderboard/dynamic_leaderboard_controller.h"
#include "progression/leaderboard/dynamic_leaderboard_screen.h"
#include "progression/leaderboard/dynamic_leaderboard_settings.h"

namespace dorvent::test {
namespace {

using progression::DynamicLeaderboardController;

constexpr std::string_view kVideo = "WatchMultiplier";
constexpr std::string_view kNoThanks = "NoThanksLeaderboard";
constexpr std::string_view kContinue = "ContinueLeaderboard";
/// From the win to the end of the longest scroll, the player's row placed and both buttons shown.
constexpr double kBoardSeconds = 7;
constexpr double kVideoSeconds = 2.5;
/// From the end of the video to the coins that flew counted in.
constexpr double kCountSeconds = 2;

/// How the win screen of a won level is left.
enum class Ending { Watched, Failed, Declined, KilledOnTheBoard, WatchedAndKilled };

class LeaderboardJourney : public Journey, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { Launch({.cohort = GetParam()}); }

  static const progression::DynamicLeaderboardSettingsModel& Settings() {
    return Shared<progression::DynamicLeaderboardSettingsAsset>().settings;
  }

  // Gives -1 when no rank has been stored, so a missing entry cannot pass for a real rank.
  static int StoredRank() {
    return Prefs().GetInt(DynamicLeaderboardController::CurrentRankKey, -1);
  }

  /// The rank on the player's own row.
  static std::string PlayerRowRank() {
    const auto controller = DynamicLeaderboardController::Instance();
    return controller->GetDynamicLeaderboardScreen().playerListItem->rankText->words.text();
  }

  void Kill() { Do("relaunch kill; until menu; wait 1"); }

  /// Two taps in the middle of the button, a frame apart.
  void DoubleTap(std::string_view name) {
    // The position is read once, so the second tap lands on the same spot even if the first has
    // already hidden the button.
    const Json seenNow = Do("ui");
    for (const Json& seen : seenNow["buttons"].items()) {
      if (seen["name"].As<std::string>() != name) continue;
      const auto box = seen["rect"].AsList<float>();
      // The box is left, top, width and height: 0.2, 0.6, 0.4, 0.1 gives a tap at 0.4, 0.65.
      const float x = box[0] + box[2] / 2;
      const float y = box[1] + box[3] / 2;
      Do(fmt::format("tap {} {}; wait 0.05; tap {} {}", x, y, x, y));
      return;
    }
    FAIL() << "no button " << name;
  }
};

TEST_P(LeaderboardJourney, FiveWinsClimbTheBoardAndPayTheirCoinsAndVideoOnceThroughKills) {
  int rank = Settings().rankStartPosition;
  for (const Ending ending : {Ending::WatchedAndKilled, Ending::Failed, Ending::Declined,
                              Ending::KilledOnTheBoard, Ending::Watched}) {
    SCOPED_TRACE(fmt::format("level {}", State("level")));
    // Read before the run, because winning moves the player on to the next level.
    const int gain = Settings().RanksGainedAt(Values().playerLevel.Value);
    ASSERT_GT(gain, 0);
    Do(ending == Ending::Failed ? "sdk rewarded fail" : "sdk rewarded ok");
    Do("run; wait 2.5");
    // The level's own coins are in; its reward is owed.
    const int before = State("coins");
    // The rank is stored before the board shows it, and the board waits for the advert four rows
    // below it.
    EXPECT_EQ(StoredRank(), rank - gain);
    if (SeesButton("CloseAd")) {
      // Still the old rank here. With rank 1000 and gain 30, 970 is stored while the row shows
      // 1004; after the scroll it shows 974.
      EXPECT_EQ(PlayerRowRank(), std::to_string(rank + 4));
      Do("click CloseAd");
    }
    Do(fmt::format("wait {}", kBoardSeconds));
    rank -= gain;
    EXPECT_EQ(PlayerRowRank(), std::to_string(rank + 4)) << "the shown rank is the stored + 4";
    const int reward = Values().extraScore.Value;
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(SeesButton(kVideo));
    ASSERT_TRUE(SeesButton(kNoThanks));
    EXPECT_FALSE(SeesButton(kContinue));
    // Empties the list, so that the count after the switch covers this round's video alone.
    TakeEvents({"rewarded"});

    int paid = reward;
    switch (ending) {
      case Ending::Watched:
        DoubleTap(kVideo);
        Do(fmt::format("wait {}", kVideoSeconds));
        ASSERT_TRUE(SeesButton(kContinue));
        EXPECT_FALSE(SeesButton(kVideo));
        Do(fmt::format("wait {}", kCountSeconds));
        // The tripled reward is already in the balance before Continue is tapped, so leaving the
        // board must not add to it.
        EXPECT_EQ(State("coins") - before, 3 * reward) << "the coins that flew in are counted";
        DoubleTap(kContinue);
        paid = 3 * reward;
        break;
      case Ending::WatchedAndKilled:
        Do(fmt::format("click {}; wait {}", kVideo, kVideoSeconds));
        // Tripled as soon as the video ends. The kill comes before Continue, and the next start
        // must still pay the full amount.
        EXPECT_EQ(Values().extraScore.Value, 3 * reward);
        Kill();
        paid = 3 * reward;
        break;
      case Ending::Failed:
        Do(fmt::format("click {}; wait {}", kVideo, kVideoSeconds));
        // A failed video leaves the plain reward, and declining is no longer offered: Continue is
        // the one way on.
        EXPECT_EQ(Values().extraScore.Value, reward);
        ASSERT_TRUE(SeesButton(kContinue));
        EXPECT_FALSE(SeesButton(kNoThanks));
        Do(fmt::format("click {}", kContinue));
        break;
      case Ending::Declined:
        DoubleTap(kNoThanks);
        break;
      case Ending::KilledOnTheBoard:
        Kill();
        break;
    }
    // Failed counts as watched, since a video that was started is recorded even when it earns
    // nothing.
    const bool watched = ending != Ending::Declined && ending != Ending::KilledOnTheBoard;
    // A count of 1 also shows that the double tap started a single video.
    EXPECT_EQ(TakeEvents({"rewarded"}).size(), watched ? 1u : 0u);
    Do("until menu; wait 1");
    EXPECT_EQ(State("coins") - before, paid);
    EXPECT_EQ(StoredRank(), rank);
    // Another start must not pay the reward again or move the rank.
    Kill();
    EXPECT_EQ(State("coins") - before, paid) << "paid once, and kept";
    EXPECT_EQ(StoredRank(), rank);
  }
  EXPECT_EQ(State("level"), 5);
  EXPECT_EQ(State("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLooks, LeaderboardJourney,
                         testing::Values("leaderboard", "classic_leaderboard"));

}  // namespace
}  // namespace dorvent::test
