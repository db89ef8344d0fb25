/*
 * Turns the settings of a source into voices that it shares with Audio. Each voice starts with the
 * current settings, and LateUpdate copies later changes into those still held. To stop one, the
 * source sets its finished flag, and Audio drops it at the end of a frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace dorvent::engine {

void AudioSource::Play(float position) {
  if (!clip || IsPlaying() || !activeAndEnabled()) return;
  Voice voice = NewVoice(*clip);
  voice.loop = loop;
  voice.position = position;
  voice_ = Shared<Audio>().Play(std::move(voice));
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
  if (activeAndEnabled()) oneShots_.push_back(Shared<Audio>().Play(NewVoice(oneShot)));
}

void AudioSource::Stop() {
  StopOwnClip();
  for (const auto& oneShot : oneShots_) {
    oneShot->finished = true;
  }
  oneShots_.clear();
}

void AudioSource::LateUpdate() {
  if (voice_) {
    ApplyControls(*voice_);
    voice_->loop = loop;
    if (!voice_->clip.keepsPitch) voice_->pitch = pitch;
  }
  // Drops those that ended by themselves, since Audio only marks them and this list would
  // otherwise keep them.
  std::erase_if(oneShots_, [](const auto& oneShot) { return oneShot->finished; });
  for (const auto& oneShot : oneShots_) {
    ApplyControls(*oneShot);
  }
}

void AudioSource::OnDisable() {
  StopOwnClip();
  // Nobody would be left to resume them.
  if (paused) Stop();
}

Voice AudioSource::NewVoice(const AudioClip& played) const {
  // The pitch is fixed here for a one-shot, as LateUpdate renews only that of voice_.
  Voice voice{.clip = played, .pitch = played.keepsPitch ? 1 : pitch};
  ApplyControls(voice);
  return voice;
}

void AudioSource::ApplyControls(Voice& voice) const {
  voice.volume = mute ? 0 : volume;
  voice.paused = paused;
}

void AudioSource::StopOwnClip() {
  // The flag must be set before the pointer is let go, because Audio holds the voice too and would
  // play on.
  if (voice_) voice_->finished = true;
  voice_.reset();
}

}  // namespace dorvent::engine
