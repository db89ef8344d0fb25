/*
 * Consumes a view from its front, and remembers any mismatch in one flag that is not set back.
 */
#include "platform/text_scanner.h"

namespace dorvent::platform {

bool TextScanner::Accept(char character) {
  if (!rest_.starts_with(character)) return false;
  rest_.remove_prefix(1);
  return true;
}

void TextScanner::Expect(char character) {
  if (!Accept(character)) matched_ = false;
}

int TextScanner::Number(int fewest, int most) {
  int value = 0;
  int digits = 0;
  for (; digits < most && !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; ++digits) {
    value = value * 10 + (rest_[0] - '0');
    rest_.remove_prefix(1);
  }
  if (digits < fewest) matched_ = false;
  // An earlier mismatch gives zero too, even if these digits fit.
  return matched_ ? value : 0;
}

int TextScanner::PairAfter(char separator) {
  Expect(separator);
  return Number(2, 2);
}

int TextScanner::Fraction() {
  constexpr int kDigits = 7;
  if (!Accept('.')) return 0;
  const std::size_t before = rest_.size();
  int value = Number(1, kDigits);
  // Pads to seven places: ".25" reads as 25 from two digits, and five more zeros make 2500000.
  for (auto digits = before - rest_.size(); digits < kDigits; ++digits) {
    value *= 10;
  }
  return value;
}

}  // namespace dorvent::platform
