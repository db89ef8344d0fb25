#pragma once

#include <memory>
#include <string>

#include "engine/namespace.h"

namespace dorvent::engine {

struct Score;
struct Wave;

/// A sound that can be played. Cheap to copy: it is rendered only for a device that plays it.
struct AudioClip {
  std::string name;  ///< Unique among all clips.
  std::shared_ptr<const Score> score;
  float transpose = 1;
  /// Ignores the pitch of the source that plays it, so that a jingle stays in the music's key.
  bool keepsPitch = false;

  /// Seconds, for music; 0 for an effect.
  float LoopLength() const;
  /// Safe on any thread. Takes milliseconds for an effect, and far longer than a frame for music.
  Wave Render() const;
};

}  // namespace dorvent::engine
