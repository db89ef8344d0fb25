#include "engine/ui/words.h"

#include <limits>

#include <gtest/gtest.h>

namespace dorvent::engine::ui {
namespace {

TEST(Percent, ShowsTwoDecimalsAndGroupsThousands) {
  const struct {
    double fraction;
    const char* shown;
  } cases[] = {
      {0.45, "45.00 %"},
      {0.45f, "45.00 %"},  // Single precision, as the shares of a target are kept.
      {0, "0.00 %"},
      {0.0001, "0.01 %"},
      {0.00004, "0.00 %"},
      {1, "100.00 %"},
      {12.5, "1,250.00 %"},
      {12345.678, "1,234,567.80 %"},
      {-0.0725, "-7.25 %"},
      {-0.00001, "0.00 %"},  // Rounds to nothing, with no sign.
      {std::numeric_limits<double>::quiet_NaN(), "0.00 %"},
      {std::numeric_limits<double>::infinity(), "0.00 %"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Percent(c.fraction), c.shown) << c.fraction;
  }
}

}  // namespace
}  // namespace dorvent::engine::ui
