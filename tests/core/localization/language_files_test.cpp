/*
 * Guards the shipped language files against each other, the fonts and the source code. English is
 * the reference: the other languages must have the same keys and placeholders. A second test scans
 * the source files for literal keys and looks each up in English, so a mistyped key fails here
 * instead of showing up on screen.
 */
#include <filesystem>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "core/localization/language.h"
#include "engine/text/fonts.h"
#include "platform/paths.h"

namespace dorvent::core {
namespace {

// Collects the distinct placeholders, so a translation may reorder or repeat them. Each is taken
// as three characters, which fits "{0}" but would cut "{10}" to "{10".
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    found.insert(text.substr(at, 3));
  }
  return found;
}

/// The keys that source code passes whole, as literals, to Localized or LocalizedString.
std::vector<std::string> KeysUsedIn(const std::string& code) {
  // The literal must be followed by a comma or a closing parenthesis, which leaves out keys put
  // together with +.
  static const std::regex kCall(R"re(Localized(?:String)?\(\s*"([^"]*)"\s*[,)])re");
  std::vector<std::string> keys;
  for (auto at = code.find("Localized"); at != code.npos; at = code.find("Localized", at + 1)) {
    std::smatch call;
    // The match must start exactly at this occurrence. Otherwise the search would run on to a
    // later call and collect its key more than once.
    if (std::regex_search(code.begin() + at, code.end(), call, kCall,
                          std::regex_constants::match_continuous)) {
      keys.push_back(call[1]);
    }
  }
  return keys;
}

TEST(LanguageFilesTest, EveryLanguageHasEveryTextOnceAndTheFontsCanShowIt) {
  const Language english = ParseLanguage(ReadLanguageFile("en"));
  Fonts fonts;
  std::multiset<int> ids;
  for (const LanguageFile& file : ReadLanguageFiles()) {
    SCOPED_TRACE(file.name);
    const Language language = ParseLanguage(file);
    ids.insert(language.languageID);
    for (const auto& [key, value] : english.textKeyValueList) {
      EXPECT_TRUE(language.Find(key)) << key << " is missing";
    }
    for (const auto& [key, value] : language.textKeyValueList) {
      const std::string* original = english.Find(key);
      // Must stop the test on failure, as the pointer is dereferenced below.
      ASSERT_TRUE(original) << key << " is missing in English";
      // Compares addresses: of two entries with one key, Find can return just one, so the other
      // fails.
      EXPECT_TRUE(language.Find(key) == &value) << key << " is there twice";
      EXPECT_FALSE(value.empty()) << key;
      EXPECT_EQ(Placeholders(value), Placeholders(*original)) << key;
      EXPECT_TRUE(fonts.CanShow(value)) << key << " needs a glyph that no font has";
    }
  }
  // A multiset keeps repeats, so two files with the same ID fail here, as does a gap.
  EXPECT_THAT(ids, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST(LanguageFilesTest, EveryKeyInTheCodeIsDefined) {
  // Tries the scanner on known calls first; if it found nothing, the loop below would pass without
  // checking anything.
  ASSERT_THAT(KeysUsedIn(R"(Localized("a"); LocalizedString( "b", 1); Localized("c." + name);)"),
              testing::ElementsAre("a", "b"));
  const Language english = ParseLanguage(ReadLanguageFile("en"));
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(platform::AssetPath("../src"))) {
    if (file.path().extension() != ".cpp") continue;
    for (const std::string& key : KeysUsedIn(platform::ReadFile(file.path()).value())) {
      EXPECT_TRUE(english.Find(key)) << key << ", in " << file.path().filename();
    }
  }
}

}  // namespace
}  // namespace dorvent::core
