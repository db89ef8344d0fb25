/*
 * Checks the values that the game shares and saves: who is told of a change, what a new value
 * starts at, which stored data is refused, and where a reference writes.
 */
#include "core/values/value_asset.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/data/json.h"

namespace dorvent::core {
namespace {

TEST(ValueAsset, OnlyTheSetterTellsSubscribersAndItAlwaysDoes) {
  IntValue value("Level", 3);
  std::vector<int> heard;
  value.MyValueChanged.Add([&](int level) { heard.push_back(level); });

  value.SetMyValue(3);
  value.AutoIncreaseByOne();
  // Loading ignores the differing name and, like the reset, tells nobody.
  value.SetMyData({"Other", R"({"Name":"Other","Value":9})"});
  EXPECT_EQ(value.Value, 9);
  value.ResetMyData();
  EXPECT_EQ(value.Value, 3);
  // 3 plus the largest int stops at the largest int.
  value.Add(std::numeric_limits<int>::max());

  EXPECT_THAT(heard, testing::ElementsAre(3, 4, std::numeric_limits<int>::max()));
}

TEST(ValueAsset, OnlyASavableBoolOrFloatStartsAtItsDefault) {
  // Without Savable::Yes the given default is not the starting value.
  EXPECT_FALSE(BoolValue("", true).Value);
  EXPECT_TRUE(BoolValue("", true, Savable::Yes).Value);
  EXPECT_EQ(FloatValue("", 3).Value, 0);
  EXPECT_EQ(FloatValue("", 3, Savable::Yes).Value, 3);
}

TEST(ValueAsset, AMissingOrNullValueIsRefusedAndBoolsReadOnlyTheLowerCaseOne) {
  BoolValue flag("Flag", true, Savable::Yes);
  flag.SetMyData({"Flag", R"({"Name":"Flag","value":false})"});
  EXPECT_FALSE(flag.Value);
  EXPECT_THROW(flag.SetMyData({"Flag", R"({"Name":"Flag","Value":true})"}), DataError);
  EXPECT_FALSE(flag.Value);
  IntValue number("Number", 5);
  number.Value = 7;
  for (const char* stored : {"{}", R"({"Value":null})"}) {
    EXPECT_THROW(number.SetMyData({"Number", stored}), DataError) << stored;
    // A refused load leaves the 7 in place and does not fall back to the default, 5.
    EXPECT_EQ(number.Value, 7) << stored;
  }
}

TEST(ReferenceValue, WritesThroughToItsVariableUnlessItIsAConstant) {
  IntValue shared("Shared", 1);
  IntReferenceValue reference{.Variable = &shared};
  // A reference starts as a constant, so the 7 stays inside it and the shared variable keeps its
  // 1.
  reference.SetValue(7);
  EXPECT_EQ(reference.Value(), 7);
  EXPECT_EQ(shared.Value, 1);
  reference.UseConstant = false;
  reference.SetValue(2);
  EXPECT_EQ(reference.Value(), 2);
  EXPECT_EQ(shared.Value, 2);
}

}  // namespace
}  // namespace dorvent::core
