#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace dorvent::engine {

/// Plays pieces of music in turn for as long as it is enabled. When one has come round often enough
/// it starts again under the opening of the next, which takes over in a cross-fade.
class AudioBlender final : public Component {
 public:
  /// From now on only the clip of that name plays, cross-fading in from where the playing one is,
  /// so that their beats coincide. False, and no change, if there is no such clip.
  bool Choose(std::string_view clipName);

  std::vector<AudioClip> clips;
  /// The two swap roles with each piece.
  Handle<AudioSource> leading;
  Handle<AudioSource> fading;
  float volume = 1;
  int loopsPerClip = 2;
  float fadeSeconds = 4;  ///< Also of the first piece, from silence.

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void StartClip(float position);

  std::size_t current_ = 0;
  bool chosen_ = false;
  int loops_ = 0;
  float lastPosition_ = 0;
  float played_ = 0;  ///< Seconds of the leading clip since it started, for its fade.
};

}  // namespace dorvent::engine
