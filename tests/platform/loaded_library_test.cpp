/*
 * Checks that a library counts as usable only if it was loaded and each function looked for was
 * found.
 */
#include "platform/loaded_library.h"

#include <gtest/gtest.h>

namespace dorvent::platform {
namespace {

TEST(LoadedLibrary, IsUsableOnlyWithEveryFunctionLookedFor) {
  LoadedLibrary maths("libm.so.6");
  double (*cosine)(double) = nullptr;
  maths.Find(cosine, "cos");
  ASSERT_TRUE(maths.usable());
  EXPECT_EQ(cosine(0.0), 1.0);

  void (*missing)() = nullptr;
  maths.Find(missing, "no_such_function_here");
  EXPECT_EQ(missing, nullptr);
  EXPECT_FALSE(maths.usable());

  LoadedLibrary absent("libno-such-library.so.0");
  EXPECT_FALSE(absent.usable());
  // The pointer still holds the earlier address, so null shows that a failed search clears it.
  absent.Find(cosine, "cos");
  EXPECT_EQ(cosine, nullptr);
}

}  // namespace
}  // namespace dorvent::platform
