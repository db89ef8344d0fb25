#pragma once

#include <vector>

#include "engine/namespace.h"

namespace dorvent::engine {

class Json;

/// A note of a phrase, timed in steps.
struct PhraseNote {
  int step = 0;
  int length = 1;
  float transpose = 1;  ///< From the A above middle C.
  int chordTone = 0;    ///< From 1: the note is that one of the current chord instead.
};

struct Phrase {
  std::vector<PhraseNote> notes;
  int length = 0;
};

/// Reads a string, or a list of them, with one word for each step: a note ("C4", "F#5", "Bb3"), a
/// chord tone ("1" to "9"), "x" for a drum, several of those joined by "+", "-" to hold the notes
/// before, or "." to rest. A "|" is ignored. Throws DataError.
Phrase ReadPhrase(const Json& text);

}  // namespace dorvent::engine
