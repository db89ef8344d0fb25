#include "engine/audio/audio_blender.h"

#include <cmath>

#include "engine/audio/audio.h"

namespace dorvent::engine {

void AudioBlender::OnEnable() {
  if (clips.empty()) return;
  Shared<Audio>().Prepare(clips);
  StartClip(0);
}

void AudioBlender::Update() {
  if (!leading->IsPlaying()) return;
  const float position = leading->position();
  const bool cameRound = position < lastPosition_ - leading->clip->LoopLength() / 2;
  lastPosition_ = position;
  if (cameRound && ++loops_ >= loopsPerClip && clips.size() > 1) {
    current_ = (current_ + 1) % clips.size();
    std::swap(leading, fading);
    // From the same point, so that their beats coincide.
    StartClip(position);
  }
  const float blend = loops_ > 0 ? 1 : Clamp01(position / fadeSeconds);
  leading->volume = volume * std::sqrt(blend);
  fading->volume = volume * std::sqrt(1 - blend);
  if (blend == 1) {
    fading->Stop();
    fading->clip.reset();
  }
}

void AudioBlender::OnDisable() {
  for (const auto& source : {leading, fading}) {
    if (!source) continue;
    source->Stop();
    source->clip.reset();
  }
}

void AudioBlender::StartClip(float position) {
  loops_ = 0;
  lastPosition_ = position;
  leading->Stop();
  leading->clip = clips[current_];
  leading->loop = true;
  leading->volume = 0;
  leading->Play(position);
}

}  // namespace dorvent::engine
