/*
 * Reads a nickname list and draws from it by length. Read checks each entry while loading, so a
 * draw can take the texts as they are. GetRandomString tries entries in random order until Fits
 * accepts one, measuring them with CharacterCount.
 */
#include "liveops/profiles/pseudo_pool.h"

#include <algorithm>
#include <cctype>

#include "engine/data/json.h"
#include "engine/math/random.h"
#include "engine/scene/shared.h"
#include "platform/log.h"

namespace dorvent::liveops {
namespace {

std::string Folded(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

bool Fits(const std::string& text, int minCharacterCount, int maxCharacterCount) {
  const int count = CharacterCount(text);
  // Both bounds are exclusive: 3 and 6 let 4 and 5 characters through.
  return count > minCharacterCount && (maxCharacterCount == -1 || count < maxCharacterCount);
}

}  // namespace

int CharacterCount(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, of which only
  // C3 counts, so the result is 1.
  return static_cast<int>(std::ranges::count_if(
      text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

PseudoPool PseudoPool::Read(const Json& list, std::string name) {
  PseudoPool pool{.name = std::move(name)};
  std::vector<std::string> seen;
  for (const Json& item : list.items()) {
    std::string nickname = item.As<std::string>();
    const std::string folded = Folded(nickname);
    if (nickname.empty()) item.Fail("expected a nickname");
    if (folded == kPlayerName) item.Fail("is the name of the player's own row");
    if (std::ranges::find(seen, folded) != seen.end()) item.Fail("is already in the list");
    // Only the folded text is remembered for comparing; the pool keeps the spelling of the file.
    seen.push_back(folded);
    pool._strings.push_back(std::move(nickname));
  }
  return pool;
}

std::string PseudoPool::GetRandomString(int minCharacterCount, int maxCharacterCount) const {
  if (maxCharacterCount != -1 && maxCharacterCount < minCharacterCount) {
    LogWarning("Error string size asked with min:{} max:{} return empty", minCharacterCount,
               maxCharacterCount);
    return {};
  }
  // A copy, because each drawn entry is removed; that ends the loop after at most one try per
  // entry.
  std::vector<std::string> left = _strings;
  while (!left.empty()) {
    const int drawn = Rng().Range(0, static_cast<int>(left.size()));
    std::string candidate = std::move(left[drawn]);
    left.erase(left.begin() + drawn);
    if (Fits(candidate, minCharacterCount, maxCharacterCount)) return candidate;
  }
  LogWarning("No string selection found with min:{} max:{} return empty", minCharacterCount,
             maxCharacterCount);
  return {};
}

}  // namespace dorvent::liveops
