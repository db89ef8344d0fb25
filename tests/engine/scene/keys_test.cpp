/*
 * Checks that a key, named by a case-sensitive string, counts as held from its press until it is
 * released, alone or with all others.
 */
#include "engine/scene/keys.h"

#include <gtest/gtest.h>

namespace dorvent::engine {
namespace {

TEST(KeysTest, AKeyIsHeldFromItsPressToItsReleaseOrTheLossOfTheKeyboard) {
  Keys keys;
  EXPECT_FALSE(keys.IsHeld("Up"));
  keys.Press("Up");
  keys.Press("Up");
  keys.Press("A");
  EXPECT_TRUE(keys.IsHeld("Up"));
  EXPECT_FALSE(keys.IsHeld("up"));

  keys.Release("Up");
  EXPECT_FALSE(keys.IsHeld("Up")) << "a key repeated by the keyboard is released once";
  EXPECT_TRUE(keys.IsHeld("A"));
  // Down was not pressed before, so its release must simply be accepted.
  keys.Release("Down");

  keys.Press("Up");
  keys.ReleaseAll();
  EXPECT_FALSE(keys.IsHeld("Up"));
  EXPECT_FALSE(keys.IsHeld("A"));
}

}  // namespace
}  // namespace dorvent::engine
