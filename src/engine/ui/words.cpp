#include "engine/ui/words.h"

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
  if (std::exchange(readAtRevision_, revision) != revision) text_ = source_();
  return text_;
}

void RefreshWords() {
  ++Shared<WordsRevision>().number;
}

std::string WithThousands(int number) {
  std::string digits = std::to_string(number);
  const int signs = number < 0 ? 1 : 0;
  for (int at = static_cast<int>(digits.size()) - 3; at > signs; at -= 3) {
    digits.insert(at, ",");
  }
  return digits;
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
