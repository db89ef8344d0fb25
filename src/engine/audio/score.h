#pragma once

#include <vector>

#include "engine/math/math.h"

namespace dorvent::engine {

/// One sine of a tone.
struct Overtone {
  float ratio = 1;  ///< Of the tone's frequency.
  float gain = 1;
  float life = 1;  ///< Of the tone's decay time.
};

/// The smallest piece of a sound: a stack of sines or a band of noise, under an envelope. Times are
/// in seconds, and frequencies those of an untransposed note.
struct Tone {
  float at = 0;  ///< After the start of the note.
  float gain = 1;
  float startHz = 440;
  float endHz = 440;
  float glide = 0.05f;  ///< In this time the frequency goes about two thirds of its way.
  Vec2 vibrato;         ///< Its rate in hertz, and its depth as a share of the frequency.

  std::vector<Overtone> overtones{Overtone{}};
  /// Above 0 the tone is noise in a band about its frequency: 0.5 is a hiss, 10 a whistle.
  float noise = 0;
  /// Above 0 the tone is broken into this many random crackles a second.
  float grains = 0;

  float attack = 0.003f;
  float decay = 0.1f;  ///< In this time the level falls to about a third.
  /// Above 0 the tone fades in this time once its note ends; otherwise it rings out.
  float release = 0;
};

using Instrument = std::vector<Tone>;

struct Note {
  int instrument = 0;  ///< An index into Score::instruments.
  float at = 0;
  float length = 0;
  float transpose = 1;  ///< Multiplies every frequency.
  float gain = 1;
  float pan = 0;  ///< From -1, left, to 1. Only loops are in stereo.
};

/// All that the synthesiser needs to render a sound or a piece of music.
struct Score {
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  /// Decibels from full scale in the loudest twentieth of a second, unless that would clip.
  float loudness = -16;
  float room = 0;  ///< How much reverberation is added, from 0 to 1.
  /// Above 0 the sound lasts this many seconds, and what rings beyond them is heard at its start.
  float loopLength = 0;
};

}  // namespace dorvent::engine
