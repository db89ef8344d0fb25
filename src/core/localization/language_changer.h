#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace dorvent::core {

/// The debug panel's button that steps through the languages.
class LanguageChanger final : public Component {
 public:
  void ChangeLanguage();

  Handle<ui::Text> languageNumber;
  /// The panel binds its restart here, which localises every text again.
  Callbacks<> OnLanguageChanged;
};

}  // namespace dorvent::core
