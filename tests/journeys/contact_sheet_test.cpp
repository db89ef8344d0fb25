/*
 * Draws the "targets" sheet in a running game and checks that it is neither nearly blank nor
 * crowded and that the object count stays the same.
 */
#include "drive/contact_sheet.h"

#include "journeys/journey.h"

namespace dorvent::test {
namespace {

TEST_F(Journey, LongContactSheetShowsTheModelsAndLeavesTheGameAsItWas) {
  Launch();
  const int objects = State("objects");
  const Bitmap sheet = drive::ContactSheet(driver->session(), "targets");
  // The first pixel is taken as the paper's colour.
  const auto drawn = std::ranges::count_if(
      sheet.pixels, [paper = sheet.pixels.front()](std::uint32_t pixel) { return pixel != paper; });
  EXPECT_GT(drawn, std::ssize(sheet.pixels) / 8);
  EXPECT_LT(drawn, std::ssize(sheet.pixels) / 2);
  EXPECT_EQ(State("objects"), objects);
  EXPECT_THROW(drive::ContactSheet(driver->session(), "nothing"), drive::Failure);
}

}  // namespace
}  // namespace dorvent::test
