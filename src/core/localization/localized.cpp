/*
 * Makes localised words that hold a function instead of a finished string. Each run looks the key
 * up and fills in the arguments, so the same words can follow a change of language.
 */
#include "core/localization/localized.h"

#include "core/localization/localization_manager.h"

namespace dorvent::core {
namespace {

struct Fallback {
  Language english = ParseLanguage(ReadLanguageFile("en"));
};

std::string LookUp(const std::string& key) {
  if (const auto manager = LocalizationManager::Instance()) return manager->GetText(key);
  const std::string* text = Shared<Fallback>().english.Find(key);
  return text ? *text : key;
}

/// In one pass, so that braces within an argument, such as a player's name, stay as they are.
std::string Fill(std::string_view pattern, const std::vector<ui::Words>& arguments) {
  std::string text;
  while (!pattern.empty()) {
    // A placeholder is exactly three characters long, so only {0} to {9} can be filled. With two
    // arguments, {2} fails the range check and is copied as plain text.
    const bool braces = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
    const int index = braces ? pattern[1] - '0' : -1;
    if (index >= 0 && index < std::ssize(arguments)) {
      text += arguments[index].text();
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace

ui::Words LocalizedWith(std::string_view key, std::vector<ui::Words> arguments) {
  // The key is copied because the function may outlive the view.
  return ui::Words(ui::Words::Source([key = std::string(key), arguments = std::move(arguments)] {
    return Fill(LookUp(key), arguments);
  }));
}

}  // namespace dorvent::core
