#include "engine/audio/audio_clip.h"

#include "engine/audio/synthesizer.h"

namespace dorvent::engine {

float AudioClip::LoopLength() const {
  return score->loopLength;
}

Wave AudioClip::Render() const {
  // Seeded by name, each variant of a sound has noise of its own.
  std::uint64_t seed = 0;
  for (const unsigned char letter : name) {
    seed = seed * 131 + letter;
  }
  return Synthesize(*score, transpose, seed);
}

}  // namespace dorvent::engine
