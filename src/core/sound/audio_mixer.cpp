/*
 * Plays requested clips on a rotating set of sources and raises the pitch with each sound since
 * the last reset. The sound setting acts twice: PlaySound checks it per request, and its change
 * callback switches the sources. A finger down or a pause in the sounds starts the climb again.
 */
#include "core/sound/audio_mixer.h"

#include "core/sound/sound_clips_holder.h"
#include "core/values/game_values.h"
#include "engine/audio/audio.h"
#include "engine/input/touch.h"
#include "engine/math/random.h"

namespace dorvent::core {
namespace {

constexpr float kPitchScatter = 0.2f;
constexpr float kPitchResetDelay = 0.6f;

}  // namespace

void AudioMixer::PlaySound(int id) {
  const std::vector<AudioClip>& clips = Shared<SoundClipsHolder>().allClips;
  if (!Values().soundOn.MyValue() || id < 0 || id >= std::ssize(clips)) return;
  // Drops the reset left by the previous sound, so the delay runs from the latest one. A rejected
  // request has returned by now and leaves that reset pending.
  CancelDelayedCalls();

  AudioSource& source = *sources.at(sourcesCounter);
  // With a maximum of 18, a counter of 9 gives a climb of 0.5, so a pitch of 1.5 before the
  // scatter.
  const float climb = InverseLerp(0, maxCutsToMaxPitch, counter);
  source.pitch = 1 + climb + CosmeticRng().Range(-kPitchScatter, kPitchScatter);
  source.PlayOneShot(clips[id]);

  counter = SafeAdd(counter, 1);
  if (++sourcesCounter >= std::ssize(sources) - 1) sourcesCounter = 0;
  CallAfter(kPitchResetDelay, [this] { ResetPitch(); });
}

void AudioMixer::OnSoundValuechangedBool(bool on) {
  for (const auto& source : sources) {
    source->SetEnabled(on);
    if (on) {
      source->volume = volume;
      source->Play();
    } else {
      source->Stop();
    }
  }
}

void AudioMixer::OnCreate() {
  // OnStart applies the actual setting later.
  OnSoundValuechangedBool(false);
  Shared<Audio>().Prepare(Shared<SoundClipsHolder>().allClips);
}

void AudioMixer::OnStart() {
  Values().soundOn.MyValueChanged.Add(this, &AudioMixer::OnSoundValuechangedBool);
  OnSoundValuechangedBool(Values().soundOn.MyValue());
  Shared<Touch>().OnFingerDown.Add(this, &AudioMixer::ResetPitch);
}

void AudioMixer::OnDisable() {
  Values().soundOn.MyValueChanged.RemoveAllOf(this);
  Shared<Touch>().OnFingerDown.RemoveAllOf(this);
}

}  // namespace dorvent::core
