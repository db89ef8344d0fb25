#pragma once

#include <string_view>

namespace dorvent::platform {

/// Reads a fixed format from left to right. After a mismatch it gives zeros and is never
/// `finished`, so that a parser checks once, at its end.
class TextScanner final {
 public:
  explicit TextScanner(std::string_view text) : rest_(text) {}

  /// Takes the character if it comes next.
  bool Accept(char character);
  void Expect(char character);
  /// Between that many digits; `most` is at most 9.
  int Number(int fewest, int most);
  /// The separator, then exactly two digits.
  int PairAfter(char separator);
  /// An optional point and up to seven digits, in ten-millionths.
  int Fraction();

  bool finished() const { return matched_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool matched_ = true;
};

}  // namespace dorvent::platform
