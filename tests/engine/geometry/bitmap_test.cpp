#include "engine/geometry/bitmap.h"

#include <gmock/gmock.h>

namespace dorvent::engine {
namespace {

TEST(Bitmap, HalvedAveragesSquaresOfFourChannelByChannel) {
  struct Case {
    int width, height;
    std::vector<std::uint32_t> pixels;
    int halfWidth, halfHeight;
    std::vector<std::uint32_t> half;
  };
  const Case cases[] = {
      // Each channel apart, rounded to the nearest: no carry from one into the next.
      {2, 2, {0xff00ff01, 0xff00ff01, 0x00ff0002, 0x00ff0001}, 1, 1, {0x80808001}},
      // The odd last column and row are left out.
      {3, 3, {4, 4, 99, 8, 8, 99, 99, 99, 99}, 1, 1, {6}},
      // A line keeps its one row, and pairs along it.
      {4, 1, {0, 10, 20, 30}, 2, 1, {5, 25}},
      {1, 1, {7}, 1, 1, {7}},
  };
  for (const Case& item : cases) {
    const Bitmap half = Halved(
        {.width = item.width, .height = item.height, .pixels = item.pixels, .repeats = true});
    EXPECT_EQ(half.width, item.halfWidth);
    EXPECT_EQ(half.height, item.halfHeight);
    EXPECT_THAT(half.pixels, testing::ElementsAreArray(item.half))
        << item.width << "x" << item.height;
    EXPECT_TRUE(half.repeats);
  }
}

}  // namespace
}  // namespace dorvent::engine
