#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/namespace.h"

namespace dorvent::engine::ui {

/// What a label says: fixed text, or a source that is asked again after RefreshWords.
class Words final {
 public:
  using Source = std::function<std::string()>;

  Words() = default;
  Words(const char* text) : text_(text) {}
  Words(std::string text) : text_(std::move(text)) {}
  Words(std::string_view text) : text_(text) {}
  explicit Words(Source source) : source_(std::move(source)) {}

  const std::string& text() const;
  operator std::string() const { return text(); }

 private:
  Source source_;
  mutable std::string text_;
  mutable int readAtRevision_ = -1;
};

/// Makes all Words read their sources again. Call it when the language changes.
void RefreshWords();

/// Stands for the game's coin in any text: fmt::format("UNLOCK {} 900", ui::kCoin).
inline constexpr std::string_view kCoin = "\U0001FA99";

/// "1,240".
std::string WithThousands(int number);

/// A fraction as a percentage with two decimals, as 0.45 reads "45.00 %" and 12.5 "1,250.00 %". A
/// fraction that is not a number, or is too large for one, reads "0.00 %".
std::string Percent(double fraction);

/// The game's texts write the coin as "$", as in "$ 250" or "${0}", which would read as money: this
/// puts the coin in its place.
std::string WithCoin(std::string_view text);

}  // namespace dorvent::engine::ui
