/*
 * Turns JSON recipes into scores of instruments and timed notes, checking ranges on the way.
 * ReadEffect adds tones and tunes to a single score, with times in seconds from its start.
 * ReadMusic has an Arranger lay sections end to end, with the loop length so far as the start of
 * the next. In both, a player or tune first yields a template note, which is copied for each note
 * that it plays.
 */
#include "engine/audio/recipe.h"

#include <map>
#include <sstream>
#include <string>

#include <fmt/core.h>

#include "engine/audio/phrase.h"
#include "engine/data/json.h"
#include "engine/math/random.h"

namespace dorvent::engine {
namespace {

constexpr float kShortest = 0.0005f;
constexpr float kLongest = 10;
// A step is half a beat, so a bar has four beats.
constexpr int kStepsPerBar = 8;

float InRange(const Json& number, float least, float most) {
  const auto value = number.As<float>();
  if (value < least || value > most) number.Fail(fmt::format("must be from {} to {}", least, most));
  return value;
}

/// Leaves `value` alone if there is no such member.
void Read(const Json& object, std::string_view key, float least, float most, float& value) {
  if (const Json* member = object.Find(key)) value = InRange(*member, least, most);
}

Tone ReadTone(const Json& json) {
  json.AllowOnly({"at", "gain", "hz", "to", "glide", "vibrato", "overtones", "noise", "grains",
                  "attack", "decay", "release"});
  Tone tone;
  Read(json, "at", 0, kLongest, tone.at);
  Read(json, "gain", 0.001f, 10, tone.gain);
  Read(json, "hz", 20, 14000, tone.startHz);
  // Must stand between the two reads: without "to" the tone then ends at the pitch it starts with,
  // and "hz" of 440 alone holds 440 throughout.
  tone.endHz = tone.startHz;
  Read(json, "to", 20, 14000, tone.endHz);
  Read(json, "glide", kShortest, kLongest, tone.glide);
  Read(json, "noise", 0.1f, 100, tone.noise);
  Read(json, "grains", 1, 5000, tone.grains);
  Read(json, "attack", kShortest, kLongest, tone.attack);
  Read(json, "decay", kShortest, kLongest, tone.decay);
  Read(json, "release", kShortest, kLongest, tone.release);
  tone.vibrato = json.Get("vibrato", Vec2());
  if (tone.vibrato.y >= 1) json["vibrato"].Fail("the depth must be below 1");
  if (const Json* overtones = json.Find("overtones")) {
    // A list in the recipe replaces the default overtones instead of adding to them.
    tone.overtones.clear();
    for (const Json& overtone : overtones->items()) {
      const auto values = overtone.As<Vec3>();
      if (glm::any(glm::lessThanEqual(values, Vec3(0)))) overtone.Fail("must all be above 0");
      tone.overtones.push_back({values.x, values.y, values.z});
    }
  }
  return tone;
}

/// Adds an instrument to the score, and gives a note for it.
Note AddInstrument(const Json& tones, Score& score) {
  if (tones.items().empty()) tones.Fail("has no tones");
  Instrument& instrument = score.instruments.emplace_back();
  for (const Json& tone : tones.items()) {
    instrument.push_back(ReadTone(tone));
  }
  // The index of the instrument just added: 2 for the third. Each call adds one, so two tunes that
  // name the same instrument get a copy each.
  return {.instrument = static_cast<int>(score.instruments.size()) - 1};
}

/// The member of `table` that `name` names.
const Json& LookUp(const Json& table, const std::string& name, const Json& source) {
  const Json* found = table.Find(name);
  // Reported on the value that holds the name, since that is where a misspelling would be, not on
  // the table.
  if (!found) source.Fail("\"" + name + "\" is not defined");
  return *found;
}

Note AddPlayer(const Json& player, const Json& instruments, Score& score) {
  const Json& name = player["instrument"];
  Note note = AddInstrument(LookUp(instruments, name.As<std::string>(), name), score);
  Read(player, "gain", 0.001f, 10, note.gain);
  return note;
}

Score ReadMix(const Json& json) {
  Score score;
  Read(json, "loudness", -60, 0, score.loudness);
  Read(json, "room", 0, 1, score.room);
  return score;
}

void AddTune(const Json& tune, const Json& instruments, Score& score) {
  tune.AllowOnly({"instrument", "gain", "at", "step", "notes"});
  Note first = AddPlayer(tune, instruments, score);
  Read(tune, "at", 0, kLongest, first.at);
  const float step = InRange(tune["step"], kShortest, kLongest);
  for (const PhraseNote& written : ReadPhrase(tune["notes"]).notes) {
    // A tune has no chord progression from which such a note could take its pitch.
    if (written.chordTone > 0) tune["notes"].Fail("only music has chords");
    Note& note = score.notes.emplace_back(first);
    // With "at" 0.1 and a step of 0.05, a note written in step 3 and held for two starts at 0.25
    // and lasts 0.1.
    note.at += written.step * step;
    note.length = written.length * step;
    note.transpose = written.transpose;
  }
}

/// Writes out a piece of music, section by section.
class Arranger final {
 public:
  Arranger(const Json& piece, const Json& instruments) : piece_(piece), score_(ReadMix(piece)) {
    // At a tempo of 120 a beat is 0.5 s and a step 0.25 s, which makes a bar 2 s long.
    step_ = 30 / InRange(piece["tempo"], 30, 300);
    Read(piece, "swing", 0, 0.5f, swing_);
    for (const Json& player : piece["players"].members()) {
      player.AllowOnly({"instrument", "gain", "pan"});
      // Kept as a template under the player's key, which is also the key of its part in a section.
      Note& note = players_[player.key()] = AddPlayer(player, instruments, score_);
      Read(player, "pan", -1, 1, note.pan);
    }
  }

  void AddSection(const Json& section) {
    std::vector<Phrase> bars;
    std::istringstream names(section["chords"].As<std::string>());
    for (std::string name; names >> name;) {
      // Each chord name stands for one bar. The order of the notes in the chord's phrase decides
      // which is tone 1, 2 and so on; their timing is not used.
      bars.push_back(ReadPhrase(LookUp(piece_["chords"], name, section["chords"])));
    }
    for (const Json& part : section.members()) {
      if (part.key() != "chords") AddPart(part, bars);
    }
    // Comes after all the parts, because Play takes the length so far as the section's start. Four
    // chords at a tempo of 120 add 4 * 8 * 0.25 = 8 s.
    score_.loopLength += bars.size() * kStepsPerBar * step_;
  }

  const Score& score() const { return score_; }

 private:
  void AddPart(const Json& part, const std::vector<Phrase>& bars) {
    if (!players_.contains(part.key())) part.Fail("is not one of the players");
    const Phrase phrase = ReadPhrase(part);
    const int steps = static_cast<int>(bars.size()) * kStepsPerBar;
    // Only whole repeats are accepted: 16 steps fit twice into a section of four bars, whereas 12
    // would leave 8 of the 32 over.
    if (steps % phrase.length != 0) {
      part.Fail(fmt::format("its {} steps do not fill the section's {}", phrase.length, steps));
    }
    for (int start = 0; start < steps; start += phrase.length) {
      // Taken by value, so that each repeat shifts the step as written and not one that was
      // shifted before.
      for (PhraseNote written : phrase.notes) {
        written.step += start;
        // The bar in which a note starts sets its chord: step 11 falls in the second bar. Held
        // beyond the bar line, the note keeps that pitch.
        const std::vector<PhraseNote>& chord = bars[written.step / kStepsPerBar].notes;
        if (written.chordTone > std::ssize(chord)) part.Fail("the chord has too few notes");
        if (written.chordTone > 0) written.transpose = chord[written.chordTone - 1].transpose;
        Play(players_.at(part.key()), written);
      }
    }
  }

  /// As a person would: off the beat later and softer, and never twice quite alike.
  void Play(Note note, const PhraseNote& written) {
    const bool offBeat = written.step % 2 == 1;
    // Odd steps are the off beats. With a swing of 0.5 and steps of 0.25 s, step 3 sounds at 0.875
    // s into the section instead of 0.75.
    note.at = score_.loopLength + (written.step + (offBeat ? swing_ : 0)) * step_;
    note.at += touch_.Range(0.0f, 0.006f);
    note.length = written.length * step_;
    note.transpose = written.transpose;
    // On the beat the player's gain is scaled by 0.86 to 1, off it by about 0.71 to 0.82.
    note.gain *= (offBeat ? 0.82f : 1) * touch_.Range(0.86f, 1.0f);
    score_.notes.push_back(note);
  }

  const Json& piece_;
  Score score_;
  std::map<std::string, Note> players_;
  float step_ = 0;  ///< Half a beat, in seconds.
  float swing_ = 0;
  Random touch_;
};

}  // namespace

EffectRecipe ReadEffect(const Json& recipe, const Json& instruments) {
  recipe.AllowOnly({"loudness", "room", "variants", "keepsPitch", "tones", "tunes"});
  EffectRecipe effect{.score = ReadMix(recipe), .keepsPitch = recipe.Get("keepsPitch", false)};
  if (const Json* variants = recipe.Find("variants")) {
    for (const Json& variant : variants->items()) {
      effect.variants.push_back(InRange(variant, 0.25f, 4));
    }
  }
  if (const Json* tones = recipe.Find("tones")) {
    // One note plays all the tones, as they form a single instrument; their own "at" values spread
    // them in time.
    effect.score.notes.push_back(AddInstrument(*tones, effect.score));
  }
  if (const Json* tunes = recipe.Find("tunes")) {
    for (const Json& tune : tunes->items()) {
      AddTune(tune, instruments, effect.score);
    }
  }
  if (effect.score.notes.empty()) recipe.Fail("needs tones or tunes");
  return effect;
}

Score ReadMusic(const Json& piece, const Json& instruments) {
  piece.AllowOnly({"loudness", "room", "tempo", "swing", "players", "chords", "sections", "order"});
  Arranger arranger(piece, instruments);
  // A section may be named repeatedly. It is written out anew each time, with fresh random
  // touches.
  for (const Json& name : piece["order"].items()) {
    arranger.AddSection(LookUp(piece["sections"], name.As<std::string>(), name));
  }
  if (arranger.score().notes.empty()) piece["order"].Fail("plays no notes");
  return arranger.score();
}

}  // namespace dorvent::engine
