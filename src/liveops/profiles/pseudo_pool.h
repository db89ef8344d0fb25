#pragma once

#include <string>
#include <vector>

#include "engine/namespace.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::liveops {

/// The designer's list of nicknames for generated players.
struct PseudoPool {
  /// The name that a player's own row carries, which no nickname may take.
  static constexpr const char* kPlayerName = "YOU";

  /// From a list of texts. Throws DataError for an empty nickname, one that is there twice, or the
  /// player's own name, ignoring case.
  static PseudoPool Read(const Json& list, std::string name);

  /// A nickname longer than `minCharacterCount` characters and, unless `maxCharacterCount` is -1,
  /// shorter than `maxCharacterCount`; the empty text, with a warning, when none fits.
  std::string GetRandomString(int minCharacterCount, int maxCharacterCount) const;

  std::string name;  ///< Where the list comes from, for the log.
  std::vector<std::string> _strings;
};

/// Characters, not bytes, of UTF-8 text.
int CharacterCount(const std::string& text);

}  // namespace dorvent::liveops
