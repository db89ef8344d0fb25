/*
 * Checks the running upper ends of equal chunks: 10 / 4 = 2 gives 2, 4, 6, then 10.
 */
#include "core/math/ranges.h"

#include <gmock/gmock.h>

namespace dorvent::core {
namespace {

TEST(RangesTest, TheLastOfEqualChunksTakesTheRemainder) {
  EXPECT_EQ(GetEqualChunks(10, 4), (std::vector{2, 4, 6, 10}));
  EXPECT_EQ(GetEqualChunks(9, 4), (std::vector{2, 4, 6, 9}));
  // The chunk size rounds down to 0 here, and even the last end stays 0.
  EXPECT_EQ(GetEqualChunks(2, 3), (std::vector{0, 0, 0}));
  EXPECT_TRUE(GetEqualChunks(5, 0).empty());
}

}  // namespace
}  // namespace dorvent::core
