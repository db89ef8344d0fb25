/*
 * Edits settings texts, and checks that a reader refuses bad ones.
 */
#include "support/settings_file.h"

#include <gmock/gmock.h>

namespace dorvent::test {

std::string WithMember(std::string_view text, std::string_view member, std::string_view value) {
  engine::Json json = engine::Json::Parse(text, "settings");
  // The value is parsed, so a string needs its own quotes.
  json.Set(member, engine::Json::Parse(value, "value"));
  return json.Dump();
}

void ExpectRefused(std::string_view file, const std::vector<Refusal>& cases,
                   const std::function<void(const engine::Json&)>& read) {
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      // Parsing is inside the try, so a DataError from the parser counts as a refusal too. Other
      // exceptions leave the function.
      read(engine::Json::Parse(text, file));
      ADD_FAILURE() << "accepted: " << message;
    } catch (const engine::DataError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(message));
      EXPECT_THAT(error.what(), testing::HasSubstr(file));
    }
  }
}

}  // namespace dorvent::test
