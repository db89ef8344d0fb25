/*
 * Looks the key up anew at each call, so a change of language or value shows only once one of
 * these methods runs again.
 */
#include "core/localization/localization_ui_text.h"

#include "core/localization/localization_manager.h"
#include "core/values/value_asset.h"
#include "engine/ui/text.h"

namespace dorvent::core {

void LocalizationUIText::Localise() {
  if (!includeCustomValue || !customValue) return SetNewText();
  // With the text "Level", a value of 4 and an offset of 1 switched on, the label reads "Level 5".
  Write(fmt::format(" {}", SafeAdd(customValue->MyValue(), customValueOffset ? offset : 0)));
}

void LocalizationUIText::SetNewText() {
  Write("");
}

void LocalizationUIText::Write(const std::string& suffix) {
  const auto manager = LocalizationManager::Instance();
  const auto label = object().GetComponent<ui::Text>();
  if (manager && label) label->SetText(manager->GetText(key) + suffix);
}

}  // namespace dorvent::core
