#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace dorvent::engine {

/// Plays clips, whatever the time scale and wherever its object is. While disabled it starts
/// nothing. Disabling it stops its own clip but lets one-shots ring out, so that a scene load does
/// not cut off the click that caused it.
class AudioSource final : public Component {
 public:
  std::optional<AudioClip> clip;
  float volume = 1;
  float pitch = 1;  ///< A one-shot keeps the pitch that it started with.
  bool loop = false;
  bool mute = false;
  bool paused = false;

  /// Starts `clip` that many seconds in, unless there is none or it is playing already.
  void Play(float position = 0);
  /// Plays a clip once, over whatever else is playing.
  void PlayOneShot(const AudioClip& oneShot);
  /// Stops the one-shots too.
  void Stop();

  bool IsPlaying() const { return voice_ && !voice_->finished; }
  /// Seconds into `clip`.
  float position() const { return IsPlaying() ? voice_->position : 0; }

 private:
  void LateUpdate() override;
  void OnDisable() override;

  Voice NewVoice(const AudioClip& played) const;
  void ApplyControls(Voice& voice) const;
  void StopOwnClip();

  std::shared_ptr<Voice> voice_;
  std::vector<std::shared_ptr<Voice>> oneShots_;
};

}  // namespace dorvent::engine
