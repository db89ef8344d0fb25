#pragma once

#include <vector>

#include "engine/audio/sound_library.h"

namespace dorvent::core {

/// The run's sound effects, reached through Shared. A sound's id is its index; ids follow the files
/// in assets/, so they are never stored.
struct SoundClipsHolder {
  std::vector<AudioClip> allClips = LoadSoundEffects();
};

}  // namespace dorvent::core
