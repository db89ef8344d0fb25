/*
 * Cross-fades between two audio sources that swap roles at every change of clip. Update follows
 * the leading source's position to count its loops and time the fade, while StartClip resets those
 * counts and starts the clip at current_. Choose ends the rotation for good by setting chosen_.
 */
#include "engine/audio/audio_blender.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"

namespace dorvent::engine {

bool AudioBlender::Choose(std::string_view clipName) {
  const auto found = std::ranges::find(clips, clipName, &AudioClip::name);
  if (found == clips.end()) return false;
  chosen_ = true;
  const auto index = static_cast<std::size_t>(found - clips.begin());
  // If nothing plays yet, the index is only noted, and OnEnable starts from it.
  if (std::exchange(current_, index) == index || !leading || !leading->IsPlaying()) return true;
  std::swap(leading, fading);
  const float length = found->LoopLength();
  // At 50 s into the old clip, a new one of 32 s starts at 18.
  StartClip(length > 0 ? std::fmod(fading->position(), length) : 0);
  return true;
}

void AudioBlender::OnEnable() {
  if (clips.empty()) return;
  Shared<Audio>().Prepare(clips);
  StartClip(0);
}

void AudioBlender::Update() {
  if (!leading->IsPlaying()) return;
  const float position = leading->position();
  const float length = leading->clip->LoopLength();
  // A fall of more than half the length means a wrap: from 59.9 to 0.1 in a clip of 60 s, which
  // adds 0.2 to played_.
  const bool cameRound = position < lastPosition_ - length / 2;
  played_ += position - lastPosition_ + (cameRound ? length : 0);
  lastPosition_ = position;
  if (cameRound && ++loops_ >= loopsPerClip && clips.size() > 1 && !chosen_) {
    current_ = (current_ + 1) % clips.size();
    std::swap(leading, fading);
    // From the same point, so that their beats coincide.
    StartClip(position);
  }
  const float blend = Clamp01(played_ / fadeSeconds);
  // Square roots keep the summed power constant: halfway, both sources are at 0.71 of the volume.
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
  played_ = 0;
  // Play does nothing on a source that is still playing, as this one may be if the last fade was
  // cut short.
  leading->Stop();
  leading->clip = clips[current_];
  leading->loop = true;
  leading->volume = 0;
  leading->Play(position);
}

}  // namespace dorvent::engine
