#include "core/localization/language_changer.h"

#include "core/localization/localization_manager.h"
#include "core/values/game_values.h"

namespace dorvent::core {

void LanguageChanger::ChangeLanguage() {
  IntValue& languageID = Values().languageID;
  if (const auto manager = LocalizationManager::Instance()) {
    manager->SetNewLanguageID(languageID.MyValue());
  }
  languageNumber->SetText(fmt::format("Lan {}", languageID.MyValue()));
  languageID.AutoIncreaseByOne();
  if (languageID.MyValue() >= kLanguageCount) languageID.SetMyValue(0);
  // The restart does not rebuild the labels that are kept across loads.
  ui::RefreshWords();
  OnLanguageChanged.Invoke();
}

}  // namespace dorvent::core
