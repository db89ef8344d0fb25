/*
 * Supplies the text of labels and formats numbers for them. Words with a source keep its last
 * answer and the revision at which they read it, so RefreshWords only raises a shared counter and
 * each of them catches up at its next text() call.
 */
#include "engine/ui/words.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/shared.h"

namespace dorvent::engine::ui {
namespace {

struct WordsRevision {
  int number = 0;
};

}  // namespace

const std::string& Words::text() const {
  if (!source_) return text_;
  const int revision = Shared<WordsRevision>().number;
  // The stored revision starts at -1 and the counter at 0, so the first call reads the source.
  if (std::exchange(readAtRevision_, revision) != revision) text_ = source_();
  return text_;
}

void RefreshWords() {
  ++Shared<WordsRevision>().number;
}

std::string WithThousands(int number) {
  std::string digits = std::to_string(number);
  const int signs = number < 0 ? 1 : 0;
  // Stopping at the sign keeps "-123" from becoming "-,123".
  for (int at = static_cast<int>(digits.size()) - 3; at > signs; at -= 3) {
    digits.insert(at, ",");
  }
  return digits;
}

std::string Percent(double fraction) {
  constexpr double kLargest = 1e15;
  const double hundredths = std::nearbyint(fraction * 10000);  // Halves to even.
  if (!std::isfinite(hundredths) || std::abs(hundredths) > kLargest) return "0.00 %";
  std::string digits = fmt::format("{:.0f}", std::abs(hundredths));
  // Three digits leave one before the point: 0.0005 gives 5, then "005", then "0.05 %".
  digits.insert(0, std::max<int>(0, 3 - static_cast<int>(digits.size())), '0');
  std::string whole = digits.substr(0, digits.size() - 2);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
    whole.insert(at, ",");
  }
  // Tested after rounding, so a tiny negative fraction shows no minus.
  const bool negative = hundredths < 0;
  return fmt::format("{}{}.{} %", negative ? "-" : "", whole, digits.substr(digits.size() - 2));
}

std::string WithCoin(std::string_view text) {
  std::string shown;
  for (const char character : text) {
    if (character == '$') {
      shown += kCoin;
    } else {
      shown += character;
    }
  }
  return shown;
}

}  // namespace dorvent::engine::ui
