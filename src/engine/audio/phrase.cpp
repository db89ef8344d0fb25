/*
 * Parses the text notation for notes into a Phrase, one word at a time. ReadPhrase splits the
 * lines into words, ReadStep places each at the current end of the phrase, and ParseNote gives its
 * pitch. Several lines form one phrase, as the step count runs on across them.
 */
#include "engine/audio/phrase.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/data/json.h"

namespace dorvent::engine {
namespace {

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

std::optional<PhraseNote> ParseNote(std::string_view word) {
  if (word == "x") return PhraseNote{};
  if (word.empty() || !IsDigit(word.back())) return std::nullopt;
  const int digit = word.back() - '0';
  if (word.size() == 1)
    return digit > 0 ? std::optional(PhraseNote{.chordTone = digit}) : std::nullopt;

  // The place of a letter is its semitone above C, with blanks for the black keys: F is 5 and A is
  // 9.
  constexpr std::string_view kKeys = "C D EF G A B";
  const std::size_t key = kKeys.find(word.front());
  const std::string_view accidental = word.substr(1, word.size() - 2);
  const int shift = (accidental == "#") - (accidental == "b");
  if (key == kKeys.npos || (shift == 0 && !accidental.empty())) return std::nullopt;
  constexpr int kConcertA = 4 * 12 + 9;
  // "F#5" gives 60 + 5 + 1 - 57 = 9 semitones, a ratio of 1.68.
  const int semitones = digit * 12 + static_cast<int>(key) + shift - kConcertA;
  return PhraseNote{.transpose = std::exp2(semitones / 12.0f)};
}

void ReadStep(const std::string& word, const Json& source, Phrase& phrase) {
  if (word == "-") {
    for (PhraseNote& note : phrase.notes) {
      // Only notes that last right up to this step grow, so "C4 - -" lasts three steps, but in "C4
      // . -" the rest has cut the note off.
      if (note.step + note.length == phrase.length) ++note.length;
    }
  } else if (word != ".") {
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) {
      std::optional<PhraseNote> note = ParseNote(name);
      if (!note) source.Fail("\"" + word + "\" is not a note");
      note->step = phrase.length;
      phrase.notes.push_back(*note);
    }
  }
  ++phrase.length;
}

}  // namespace

Phrase ReadPhrase(const Json& text) {
  Phrase phrase;
  for (const Json& line : text.IsArray() ? text.items() : std::vector{text}) {
    std::istringstream words(line.As<std::string>());
    for (std::string word; words >> word;) {
      if (word != "|") ReadStep(word, line, phrase);
    }
  }
  // Also ensures a length of at least 1, by which the music reader divides.
  if (phrase.notes.empty()) text.Fail("has no notes");
  return phrase;
}

}  // namespace dorvent::engine
