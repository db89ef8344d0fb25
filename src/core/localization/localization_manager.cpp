/*
 * Settles the language at creation, from the saved choice or the system's code, then parses the
 * language files and answers lookups by key. The id ties these together: the table below, the
 * saved preference and the ID attribute of each file must agree on it.
 */
#include "core/localization/localization_manager.h"

#include "engine/data/json.h"
#include "engine/scene/device.h"
#include "engine/ui/words.h"

namespace dorvent::core {
namespace {

constexpr std::string_view kChosenKey = "userSetsLanguage";
constexpr std::string_view kLanguageKey = "currentLanguageID";

struct SystemLanguage {
  std::string_view code;
  int id;
  std::string_view name;
};

// Several codes may share an id: sh, sr, hr and bs all lead to language 12.
constexpr SystemLanguage kSystemLanguages[] = {
    {"en", 0, "English"},        {"fr", 1, "French"},         {"it", 2, "Italian"},
    {"nl", 3, "duch"},           {"ru", 4, "Russian"},        {"pt", 5, "Portuguese"},
    {"es", 6, "Spanish"},        {"tr", 7, "Turkish"},        {"de", 8, "German"},
    {"sv", 9, "Swedish"},        {"ja", 10, "Japanese"},      {"ko", 11, "Korean"},
    {"sh", 12, "SerboCroatian"}, {"sr", 12, "SerboCroatian"}, {"hr", 12, "SerboCroatian"},
    {"bs", 12, "SerboCroatian"},
};

struct Latest {
  Handle<LocalizationManager> instance;
};

// The first matching code wins. One that is not listed gives 0, the id of English.
int SystemLanguageID() {
  for (const SystemLanguage& language : kSystemLanguages) {
    if (language.code != TheDevice().facts().language) continue;
    Log("This system is in {}. ", language.name);
    return language.id;
  }
  Log("This system is in English. Default ");
  return 0;
}

}  // namespace

Handle<LocalizationManager> LocalizationManager::Instance() {
  return Shared<Latest>().instance;
}

// The search goes on after a language with the right id that lacks the key, so two files with the
// same ID complete each other, the earlier one taking precedence.
std::string LocalizationManager::GetText(std::string_view key) const {
  for (const Language& language : languages) {
    if (language.languageID != currentLanguageID) continue;
    if (const std::string* text = language.Find(key)) return *text;
  }
  LogWarning(
      "[LocalizationManager] key \"{}\" could not be found in localization files. Key is used as "
      "value instead.",
      key);
  return std::string(key);
}

void LocalizationManager::SetNewLanguageID(int id) {
  currentLanguageID = id;
  Prefs().SetInt(kLanguageKey, id);
  // Without this mark, OnCreate would pass over the saved id and ask the system again.
  Prefs().SetInt(kChosenKey, 1);
  Log("never ending log");
}

// Nothing is cleared first, so a second call adds every language again, and GetText still finds
// the earlier texts first.
void LocalizationManager::SetupLanguageAgain() {
  for (const LanguageFile& file : languageFiles) {
    try {
      languages.push_back(ParseLanguage(file));
    } catch (const DataError& error) {
      LogError("{}", error.what());
    }
  }
}

void LocalizationManager::OnCreate() {
  // The instance, the language id and the texts must all be in place before the labels are
  // refreshed below, since localised words look themselves up through them.
  Shared<Latest>().instance = this;
  object().KeepAcrossLoads();
  const bool chosen = Prefs().GetInt(kChosenKey) == 1;
  currentLanguageID = chosen ? Prefs().GetInt(kLanguageKey) : SystemLanguageID();
  SetupLanguageAgain();
  // The labels of this scene were made before their language was known.
  ui::RefreshWords();
}

}  // namespace dorvent::core
