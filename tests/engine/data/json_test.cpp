/*
 * Checks the messages for faulty JSON, which give the file and the path to the field, and the
 * exact text that Dump writes.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>

namespace dorvent {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Json, ErrorsNameTheFileAndTheField) {
  // 1e60 is a valid number in JSON, so parsing accepts it; only reading it as a float, which ends
  // near 3.4e38, fails.
  const Json json = Json::Parse(R"({"parts": [{"size": [1, "x", 3], "sise": 1e60}]})", "a.json");
  const Json& part = json["parts"].items()[0];

  EXPECT_THAT([&] { part["size"].As<Vec3>(); },
              ThrowsMessage<DataError>(StrEq("a.json: parts[0].size[1]: expected a number")));
  EXPECT_THAT([&] { part.AllowOnly({"size"}); },
              ThrowsMessage<DataError>(StrEq("a.json: parts[0].sise: unknown field")));
  EXPECT_THAT([&] { part["sise"].As<float>(); }, ThrowsMessage<DataError>(HasSubstr("range")));
  EXPECT_THAT([] { Json::Parse("{\n\"a\": ", "b.json"); },
              ThrowsMessage<DataError>(HasSubstr("b.json: parse error at line 2")));
}

TEST(Json, WritesMembersInOrderAndFloatsAtTheirShortest) {
  // The names are out of alphabetical order to show that they are not sorted. 0.1f must not come
  // out widened to 0.10000000149, and 3.0f keeps its fraction.
  const Json json = Json::Object({{"z", 0.1f}, {"a", Json::Array({1, true, "é\""})}, {"m", 3.0f}});
  EXPECT_EQ(json.Dump(), R"({"z":0.1,"a":[1,true,"é\""],"m":3.0})");
}

}  // namespace
}  // namespace dorvent
