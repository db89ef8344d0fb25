/*
 * Edits UTF-8 text at its end and keeps one keyboard focus, shared by all fields. Type and
 * Backspace build a new string and hand it to SetText, which updates the display before it tells
 * the listeners of a change. Focus ends the other field's edit first, so that field's onEndEdit
 * runs before the focus moves.
 */
#include "engine/ui/text_field.h"

namespace dorvent::engine::ui {
namespace {

struct KeyboardFocus {
  Handle<TextField> field;
};

bool ContinuesCharacter(char byte) {
  return (byte & 0xc0) == 0x80;
}

}  // namespace

Handle<TextField> TextField::Focused() {
  return Shared<KeyboardFocus>().field;
}

void TextField::SetText(std::string text) {
  // The right side is a reference, so the old text is compared with the new one.
  const bool changed = std::exchange(text_, std::move(text)) != text_;
  Show();
  if (changed) onChanged.Invoke(text_);
}

void TextField::Focus() {
  if (Focused() && Focused() != this) Focused()->EndEdit();
  Shared<KeyboardFocus>().field = this;
  Show();
}

void TextField::Type(std::string_view typed) {
  std::string text = text_;
  while (!typed.empty()) {
    const auto length =
        std::find_if_not(typed.begin() + 1, typed.end(), ContinuesCharacter) - typed.begin();
    // Unsigned, so that bytes from 0x80 up pass the test against the space.
    const auto first = static_cast<unsigned char>(typed.front());
    const bool numeric = (first >= '0' && first <= '9') || (first == '-' && text.empty());
    const bool fits = std::ssize(text) + length <= maxLength;
    // A character is taken whole or skipped whole, so the byte limit never splits one.
    if (fits && (wholeNumber ? numeric : first >= ' ')) text += typed.substr(0, length);
    typed.remove_prefix(length);
  }
  SetText(std::move(text));
}

void TextField::Backspace() {
  std::size_t length = text_.size();
  // Back past the bytes that continue the last character, then past its first byte.
  while (length > 0) {
    --length;
    if (!ContinuesCharacter(text_[length])) break;
  }
  SetText(text_.substr(0, length));
}

void TextField::EndEdit() {
  if (Focused() != this) return;
  // Cleared before Show, which would otherwise still draw the cursor bar.
  Shared<KeyboardFocus>().field = nullptr;
  Show();
  onEndEdit.Invoke(text_);
}

void TextField::Show() {
  const bool focused = Focused() == this;
  if (label) label->SetText(focused ? text_ + "|" : text_);
  if (placeholder) placeholder->SetActive(text_.empty() && !focused);
}

}  // namespace dorvent::engine::ui
