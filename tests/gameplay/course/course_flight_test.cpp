#include "gameplay/course/course_flight.h"

#include <gmock/gmock.h>

namespace dorvent::gameplay {
namespace {

// A path of 3 + 4 units flown at a mean of 2 units a second: 3.5 seconds.
const std::vector<Vec3> kPath = {{0, 0, 0}, {0, 0, 3}, {0, 4, 3}};

TEST(CourseFlightTest, FollowsThePathPointByPointAndEndsAtItsLastPoint) {
  CourseFlight flight;
  flight.Begin(kPath, {0, 0, -1}, 1, 3);
  EXPECT_FLOAT_EQ(flight.length(), 7);
  EXPECT_FLOAT_EQ(flight.travelTime(), 3.5f);

  ASSERT_TRUE(flight.Tick(0.5f));
  EXPECT_FLOAT_EQ(flight.progress(), 0.5f / 3.5f);
  // Short of the first point, then onto it: it aims at the next.
  flight.Advance(0.5f);
  EXPECT_EQ(flight.position(), Vec3(0, 0, -0.5f));
  EXPECT_EQ(flight.targetPoint(), 0);
  flight.Advance(0.5f);
  EXPECT_EQ(flight.targetPoint(), 1);
  // A step never carries it past the point it aims at.
  flight.Advance(10);
  EXPECT_EQ(flight.position(), Vec3(0, 0, 3));
  flight.Advance(10);
  EXPECT_EQ(flight.targetPoint(), 3);
  EXPECT_FALSE(flight.Tick(0.1f));
  flight.Advance(1);
  EXPECT_EQ(flight.position(), Vec3(0, 4, 3));
}

TEST(CourseFlightTest, EndsWhenItsTimeIsUpOrItHasNoSpeed) {
  CourseFlight flight;
  flight.Begin(kPath, {}, 1, 3);
  EXPECT_TRUE(flight.Tick(3.5f));
  EXPECT_FALSE(flight.Tick(0.01f));

  // Begun again, the time flown starts from nothing.
  flight.Begin(kPath, {}, 1, 3);
  EXPECT_TRUE(flight.Tick(1));

  flight.Begin(kPath, {}, 0, 0);
  EXPECT_EQ(flight.travelTime(), 0);
  EXPECT_FALSE(flight.Tick(1.0f / 60));
  EXPECT_EQ(flight.progress(), 1);
}

}  // namespace
}  // namespace dorvent::gameplay
