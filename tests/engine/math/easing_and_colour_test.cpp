/*
 * Steps SmoothDamp frame by frame at 60 frames a second, and sends colours to HSV and back. The
 * damping checks feed each result and the same velocity variable into the next call, so that a run
 * of frames acts as one continuous motion; the colour checks compare single conversions.
 */
#include <gmock/gmock.h>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {
namespace {

TEST(SmoothDamp, ReachesAMovingTargetInAboutItsTimeWithoutOvershooting) {
  Vec3 position(0);
  Vec3 velocity(0);
  const Vec3 target(10, 0, 0);
  float closest = 10;
  for (int frame = 0; frame < 60; ++frame) {
    position = SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60);
    ASSERT_LE(position.x, 10.0f) << "past the target at frame " << frame;
    closest = 10 - position.x;
  }
  EXPECT_LT(closest, 0.1f) << "a second is three times its smoothing";

  float x = 0;
  float speed = 0;
  // Eighteen frames of 1/60 s make 0.3 s, exactly the smoothing time passed in.
  for (int frame = 0; frame < 18; ++frame)
    x = SmoothDamp(x, 10, speed, 0.3f, 1.0f / 60);
  EXPECT_GT(x, 5) << "it has come most of the way in its own time";
  EXPECT_LT(x, 9.5f);

  float capped = 0;
  float cappedSpeed = 0;
  for (int frame = 0; frame < 60; ++frame) {
    capped = SmoothDamp(capped, 100, cappedSpeed, 0.3f, 1.0f / 60, 2);
  }
  EXPECT_NEAR(capped, 2, 0.3f) << "at most 2 units a second";
  EXPECT_EQ(SmoothDamp(3, 10, speed, 0.3f, 0), 3) << "no time, no move";
}

TEST(HsvColour, RoundTripsAndLetsTheValueGoAboveOne) {
  for (const Color colour : {Color::Hex(0xff3b5c), Color::Hex(0x27408f), Color::Hex(0x6fd68a),
                             Color::Hex(0xffffff), Color::Hex(0x000000)}) {
    const Color back = FromHsv(ToHsv(colour));
    EXPECT_NEAR(back.r, colour.r, 1e-5f);
    EXPECT_NEAR(back.g, colour.g, 1e-5f);
    EXPECT_NEAR(back.b, colour.b, 1e-5f);
  }
  const Hsv red = ToHsv({1, 0, 0, 1});
  EXPECT_FLOAT_EQ(red.h, 0);
  EXPECT_FLOAT_EQ(red.s, 1);
  // Hue is a fraction of a full turn, not degrees: blue, at 240 of 360, is 2/3.
  EXPECT_NEAR(ToHsv({0, 0, 1, 1}).h, 2.0f / 3, 1e-6f);

  const Color bright = FromHsv({.h = 1.0f / 3, .s = 0.5f, .v = 1.6f}, 0.5f);
  EXPECT_FLOAT_EQ(bright.g, 1.6f) << "not clamped";
  // A hue of 1/3 is pure green, so red is at the floor of the colour, v * (1 - s) = 1.6 * 0.5 =
  // 0.8.
  EXPECT_FLOAT_EQ(bright.r, 0.8f);
  EXPECT_FLOAT_EQ(bright.a, 0.5f);
  EXPECT_EQ(FromHsv({.h = 1.25f, .s = 1, .v = 1}), FromHsv({.h = 0.25f, .s = 1, .v = 1}))
      << "the hue wraps";
}

}  // namespace
}  // namespace dorvent::engine
