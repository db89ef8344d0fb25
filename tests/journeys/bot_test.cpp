/*
 * Has the bot win a late level at two frame rates, and die on request.
 */
#include "journeys/journey.h"

namespace dorvent {
namespace {

using BotJourney = test::Journey;

TEST_F(BotJourney, WinsALateLevelAndCutsMostOfItAtAnyFrameRate) {
  for (const int fps : {30, 144}) {
    Launch({.fps = fps, .level = 31});
    Do("run");
    EXPECT_EQ(Phase(), "won") << fps;
    // Of 100 targets, 70 cuts fail and 71 pass.
    EXPECT_GT(State("cuts"), State("targets") * 0.7) << fps;
  }
}

TEST_F(BotJourney, DiesWhenAskedTo) {
  Launch({.level = 12});
  Do("die");
  EXPECT_THAT(Phase(), testing::AnyOf("dead", "failed"));
}

}  // namespace
}  // namespace dorvent
