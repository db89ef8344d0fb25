#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace dorvent::core {

/// Plays a scene's sound effects. Sounds that follow each other quickly, with no tap between them,
/// climb through an octave.
class AudioMixer final : public Component {
 public:
  /// An unknown id plays nothing.
  void PlaySound(int id);
  void OnSoundValuechangedBool(bool on);

  /// All but the last are used in turn.
  std::vector<Handle<AudioSource>> sources;
  float volume = 1;
  int maxCutsToMaxPitch = 1;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void ResetPitch() { counter = 0; }

  int counter = 0;
  int sourcesCounter = 0;
};

}  // namespace dorvent::core
