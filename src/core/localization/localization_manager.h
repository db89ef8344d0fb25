#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localization/language.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Holds every text in every language, and knows which language the player reads: the one chosen,
/// or else the system's. Kept across scene loads.
class LocalizationManager final : public Component {
 public:
  /// The one created last, or null.
  static Handle<LocalizationManager> Instance();

  /// A key that the language lacks is logged and returned as it is.
  std::string GetText(std::string_view key) const;
  /// Also for later runs. Texts that are already shown stay as they are.
  void SetNewLanguageID(int id);
  /// Appends the languages of `languageFiles`. A broken file is logged and skipped.
  void SetupLanguageAgain();

  std::vector<LanguageFile> languageFiles = ReadLanguageFiles();
  std::vector<Language> languages;
  int currentLanguageID = 0;

 private:
  void OnCreate() override;
};

}  // namespace dorvent::core
