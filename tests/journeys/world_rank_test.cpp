#include "engine/scene/device.h"
#include "engine/ui/words.h"
#include "journeys/journey.h"
#include "platform/preferences.h"
#include "progression/world_rank/world_rank_view.h"
#include "services/progression_services.h"

namespace dorvent {
namespace {

using progression::WorldRankView;

constexpr int kStartRank = 154752;
/// From the win screen's coming: the previous rank is read for two seconds, and the climb takes
/// two more.
constexpr double kReadSeconds = 1.5;
constexpr double kClimbSeconds = 2.6;

class WorldRankJourney : public test::Journey, public testing::WithParamInterface<std::string> {
 protected:
  /// Plays and wins a level, up to the win screen and the rank on it if there is one.
  void WinUpToTheRank() {
    Do("run");
    score = State("score");
    driver->session().WaitUntil([this] { return SeesButton("CloseAd") || SeesButton("Continue"); },
                                20);
    if (SeesButton("CloseAd")) Do("click CloseAd");
    driver->session().WaitUntil(
        [this] {
          return SeesButton("Continue") && (SeesText("Previous rank:") || SeesText("New rank:"));
        },
        kReadSeconds);
  }

  void GoOn() {
    ClickWhenShown("Continue");
    Do("until menu; wait 1");
  }

  static std::optional<int> StoredRank() {
    if (!Prefs().HasKey(services::kWorldRankKey)) return std::nullopt;
    return Prefs().GetInt(services::kWorldRankKey);
  }

  /// Plays a shown climb from the rank that is stored, and checks where it ends.
  void Climb() {
    const int from = StoredRank().value_or(kStartRank);
    WinUpToTheRank();
    EXPECT_TRUE(SeesText("Previous rank:"));
    EXPECT_FALSE(SeesText("New rank:")) << "the caption changes only as the climb begins";
    EXPECT_TRUE(SeesText(ui::WithThousands(from)));
    Do("wait 2.3");
    EXPECT_TRUE(SeesText("New rank:"));
    EXPECT_EQ(StoredRank().value_or(kStartRank), from) << "stored before the climb has ended";
    Do(fmt::format("wait {}", kClimbSeconds));

    const auto [fewest, most] = Band(score);
    ASSERT_TRUE(StoredRank());
    EXPECT_GE(from - *StoredRank(), fewest) << "score " << score;
    EXPECT_LT(from - *StoredRank(), most) << "score " << score;
    EXPECT_TRUE(SeesText(ui::WithThousands(*StoredRank())));
    GoOn();
  }

  /// The places climbed for a score, from inclusive to exclusive.
  static std::pair<int, int> Band(int score) {
    if (score < WorldRankView::LOW_PROGRESSION_MAX_SCORE) {
      return {WorldRankView::LOW_PROGRESSION_NB_RANKS_MIN,
              WorldRankView::LOW_PROGRESSION_NB_RANKS_MAX};
    }
    if (score < WorldRankView::MID_PROGRESSION_MAX_SCORE) {
      return {WorldRankView::MID_PROGRESSION_NB_RANKS_MIN,
              WorldRankView::MID_PROGRESSION_NB_RANKS_MAX};
    }
    return {WorldRankView::HIGH_PROGRESSION_NB_RANKS_MIN,
            WorldRankView::HIGH_PROGRESSION_NB_RANKS_MAX};
  }

  int score = 0;
};

TEST_P(WorldRankJourney, FromTheThirdGameTheRankClimbsAtEachWinAndIsKeptOnlyOnceItHasClimbed) {
  Launch({.cohort = GetParam()});
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    WinUpToTheRank();
    EXPECT_FALSE(SeesText("Previous rank:")) << "too few games";
    GoOn();
  }
  EXPECT_FALSE(StoredRank());

  Climb();
  const std::optional<int> afterThird = StoredRank();

  // A game left during its climb keeps the rank that it had.
  WinUpToTheRank();
  Do("wait 1.5; relaunch kill; until menu; wait 1");
  EXPECT_EQ(StoredRank(), afterThird);

  Climb();
  Climb();
  EXPECT_LT(*StoredRank(), *afterThird);
}

INSTANTIATE_TEST_SUITE_P(BothLooks, WorldRankJourney, testing::Values("classic_worlds", "worlds"));

class WorldRankBesideTheMission : public WorldRankJourney {};

// The mission's result and the rank take the same place on the win screen.
TEST_F(WorldRankBesideTheMission, TheRankClimbsOnlyOnceTheMissionsResultHasBeenDismissed) {
  Launch({.cohort = "classic_progression"});
  Do("play 2; run");
  driver->session().WaitUntil([this] { return SeesButton("CloseAd") || SeesText("MISSION"); }, 20);
  if (SeesButton("CloseAd")) Do("click CloseAd");
  ASSERT_TRUE(driver->session().WaitUntil([this] { return SeesText("MISSION"); }, 10))
      << "the third level has a mission";
  Do(fmt::format("wait {}", kReadSeconds + kClimbSeconds));
  EXPECT_FALSE(SeesText("Previous rank:") || SeesText("New rank:")) << "under the mission";
  EXPECT_FALSE(StoredRank());

  ClickWhenShown("Continue");
  EXPECT_TRUE(driver->session().WaitUntil([this] { return SeesText("Previous rank:"); }, 1));
  EXPECT_FALSE(SeesText("MISSION"));
  Do(fmt::format("wait {}", kReadSeconds + kClimbSeconds));
  ASSERT_TRUE(StoredRank());
  EXPECT_LT(*StoredRank(), kStartRank);
  EXPECT_TRUE(SeesText(ui::WithThousands(*StoredRank())));
  GoOn();
}

}  // namespace
}  // namespace dorvent
