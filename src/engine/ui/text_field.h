#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"

namespace dorvent::engine::ui {

/// One line of typed text. The host sends what is typed to the focused field, and shows a keyboard
/// while there is one.
class TextField final : public Element {
 public:
  Handle<Text> label;
  Handle<Object> placeholder;  ///< If set, it is shown while the field is empty and not focused.
  bool wholeNumber = false;    ///< Takes only digits and a leading minus.
  int maxLength = 64;          ///< In bytes.
  Callbacks<const std::string&> onChanged;
  Callbacks<const std::string&> onEndEdit;

  static Handle<TextField> Focused();

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  void Focus();
  /// Appends those characters of UTF-8 text that the field takes.
  void Type(std::string_view typed);
  void Backspace();
  /// Gives up the focus, as the return key and a tap elsewhere do.
  void EndEdit();

 private:
  void OnDisable() override { EndEdit(); }
  void Show();

  std::string text_;
};

}  // namespace dorvent::engine::ui
