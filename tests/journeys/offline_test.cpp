/*
 * Cuts the network at different moments and checks what still works. Under the adverts cohort the
 * stored number of games decides the outcome: with 5 a level does not start or freezes, with 0 the
 * house video plays. The last test launches without that cohort and expects play to go on.
 */
#include "engine/video/video_player.h"
#include "journeys/journey.h"

namespace dorvent {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Offline : public test::Journey {
 protected:
  void LaunchAfterGames(int games) {
    Launch({.cohort = "adverts", .prefs = {{"Corvane_GamesPlayed", games}}});
  }

  // Exact comparison of two readings is meant: a frozen knife must not move at all, not even after
  // a tap.
  float KnifeZ() { return Do("state")["knife"]["z"].As<float>(); }
};

TEST_F(Offline, ALevelDoesNotStartOnceTheFreeGamesAreUsedUp) {
  LaunchAfterGames(5);
  Do("network off; tap 0.5 0.5; wait 0.6; click CloseOffline; wait 0.3");
  EXPECT_EQ(Phase(), "menu");
  Do("network on; tap 0.5 0.5; until playing");
}

TEST_F(Offline, LosingTheConnectionFreezesTheLevelUntilItIsBack) {
  LaunchAfterGames(5);
  Do("tap 0.5 0.5; until playing; network off; wait 7");
  const float frozenAt = KnifeZ();
  Do("tap 0.5 0.5; wait 2");
  EXPECT_EQ(KnifeZ(), frozenAt);
  Do("network on; wait 2; play 1");
}

TEST_F(Offline, TheHouseVideoIsReallyPlayedInPlaceOfTheInterstitial) {
  LaunchAfterGames(0);
  Do("run; network off; wait 2");
  const Bitmap& picture = *Require<VideoPlayer>().target;
  // Takes the pixels by value. A reference would follow the video as it draws and compare equal to
  // itself.
  const auto earlier = picture.pixels;
  Do("wait 1");
  EXPECT_NE(picture.pixels, earlier);
  EXPECT_FALSE(SeesButton("CloseHouseAd"));

  ClickWhenShown("CloseHouseAd");
  Do("play 1");
  EXPECT_THAT(TakeEvents({"analytics"}),
              IsSupersetOf({"analytics:fs_fake_shown", "analytics:fs_fake_finished"}));
}

TEST_F(Offline, WithoutTheGuardNothingStandsInTheWay) {
  // Ten times the 5 games that block a start in the tests above, so the count alone must not block
  // play.
  Launch({.level = 4, .prefs = {{"Corvane_GamesPlayed", 50}}});
  Do("network off; play 1");
  EXPECT_THAT(TakeEvents({"analytics"}), Not(Contains("analytics:fs_fake_shown")));
}

}  // namespace
}  // namespace dorvent
