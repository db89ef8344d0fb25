/*
 * Checks which component a singleton type hands out when there are none, two, or one left after
 * the older dies, and that the duplicate is logged.
 */
#include "core/managers/singleton_mb.h"

#include "support/engine_test.h"

namespace dorvent::core {
namespace {

struct Keeper final : SingletonMB<Keeper> {};

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, RemembersTheOldestUntilItDiesAndWarnsOnceOfASecond) {
  std::vector<std::string> lines;
  const platform::LogListener log([&](auto, std::string_view line) { lines.emplace_back(line); });
  EXPECT_FALSE(Keeper::Instance());

  Keeper& first = NewObject("First").Add<Keeper>();
  Keeper& second = NewObject("Second").Add<Keeper>();
  // Acts on the remembered instance, which is still handed out while inactive.
  Keeper::SetActive(false);
  EXPECT_FALSE(first.object().active());
  EXPECT_EQ(Keeper::Instance(), &first);

  first.object().DestroyNow();
  EXPECT_EQ(Keeper::Instance(), &second);
  // Exactly one line: the second taking over adds no warning.
  EXPECT_THAT(lines, testing::ElementsAre(
                         "There is more than one manager of this type in this scene : Keeper"));
}

}  // namespace
}  // namespace dorvent::core
