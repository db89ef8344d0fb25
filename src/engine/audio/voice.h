#pragma once

#include "engine/audio/audio_clip.h"

namespace dorvent::engine {

/// One playing of a clip. Changes to it are heard from the end of the frame.
struct Voice {
  AudioClip clip;
  float volume = 1;
  float pitch = 1;  ///< A factor of the speed.
  bool loop = false;
  bool paused = false;
  /// Seconds into the clip: where it is to start, and from then on where it has got to.
  float position = 0;
  bool finished = false;  ///< Set it to stop the voice.
};

}  // namespace dorvent::engine
