#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvent::core {

inline constexpr int kLanguageCount = 13;

struct TextKeyValue {
  std::string key;
  std::string value;
};

struct Language {
  std::string languageString;
  int languageID = 0;
  std::vector<TextKeyValue> textKeyValueList;

  /// The first text with exactly that key, or null.
  const std::string* Find(std::string_view key) const;
};

struct LanguageFile {
  std::string name;  ///< For error messages.
  std::string xml;
};

/// assets/languages/CODE.xml.
LanguageFile ReadLanguageFile(std::string_view code);
std::vector<LanguageFile> ReadLanguageFiles();

/// Throws DataError.
Language ParseLanguage(const LanguageFile& file);

}  // namespace dorvent::core
