#pragma once

#include <memory>
#include <vector>

#include "engine/async/callbacks.h"
#include "engine/audio/voice.h"
#include "engine/scene/system.h"

namespace dorvent::engine {

class Speakers;

/// The run's sound, reached through Shared<Audio>(). Until OpenDevice is called nothing is rendered
/// or heard: an effect ends in the frame in which it starts, and music only keeps time.
class Audio final : public System {
 public:
  Audio();
  ~Audio() override;

  /// Hears of every voice that starts, with or without a device.
  Callbacks<const Voice&> OnPlayed;

  /// Returns at once, and opens the default device on another thread. Having none means silence.
  void OpenDevice();

  /// Renders clips on another thread ahead of their use. An effect that is not ready when it is
  /// played is skipped; a loop starts late.
  void Prepare(const std::vector<AudioClip>& clips);

  std::shared_ptr<Voice> Play(Voice voice);

 private:
  void EndFrame() override;
  void OnPause(bool paused) override;

  std::unique_ptr<Speakers> speakers_;
  std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace dorvent::engine
