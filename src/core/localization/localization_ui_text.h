#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dorvent::core {

class IntValue;

/// Writes the text of a key on its object's label when it starts. For a label whose key changes or
/// that ends in a shared value; a fixed one needs only Localized.
class LocalizationUIText final : public Component {
 public:
  /// Like the next two, does nothing without a label or a LocalizationManager.
  void Localise();
  /// Without the value.
  void SetNewText();
  void UpdateTextBasedOnMessage(std::string_view /*message*/) { SetNewText(); }

  std::string key;
  const IntValue* customValue = nullptr;
  bool includeCustomValue = false;  ///< Appends customValue, after a space.
  bool customValueOffset = false;   ///< Adds `offset` to it first.
  int offset = 0;

 private:
  void OnStart() override { Localise(); }

  void Write(const std::string& suffix);
};

}  // namespace dorvent::core
