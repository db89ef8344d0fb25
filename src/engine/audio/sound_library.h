#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dorvent::engine {

// Both throw DataError.

/// Everything in assets/sounds/effects/, sorted by file. A recipe with variants gives a clip for
/// each, its name followed by a number from 1.
std::vector<AudioClip> LoadSoundEffects();

/// Everything in assets/sounds/music/, sorted by file.
std::vector<AudioClip> LoadMusic();
/// The name of the clip that LoadMusic makes of assets/sounds/music/<piece>.json.
std::string MusicClipName(std::string_view piece);
/// Whether assets/sounds/music/ holds that piece.
bool HasMusic(std::string_view piece);

}  // namespace dorvent::engine
