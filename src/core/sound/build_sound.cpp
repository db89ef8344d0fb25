/*
 * Builds the scene's sound object: the effects mixer with its sources, and the component that
 * starts the music. Button clicks raise the same request channel as other effects, so they obey
 * the same sound setting and take part in the pitch climb. The music is only described here, by a
 * template that the initializer instantiates if no blender exists.
 */
#include "core/sound/build_sound.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/sound/audio_mixer.h"
#include "core/sound/background_music.h"
#include "core/sound/sounds.h"
#include "engine/audio/sound_library.h"
#include "engine/ui/button.h"

namespace dorvent::core {
namespace {

// The mixer's rotation leaves out the last source, so with four, sources 0, 1 and 2 take turns.
constexpr int kEffectSources = 4;
constexpr float kEffectVolume = 0.9f;
constexpr float kMusicVolume = 0.55f;
/// About a tall stack, so that the pitch climbs all the way down it.
constexpr int kCutsToTopPitch = 18;

void BuildMusic(Object& root) {
  auto& first = root.Add<AudioSource>();
  auto& second = root.Add<AudioSource>();

  auto& blender = root.Add<AudioBlender>();
  // PersistMe switches the blender on if the sound setting allows it.
  blender.SetEnabled(false);
  blender.clips = LoadMusic();
  blender.leading = first;
  blender.fading = second;
  blender.volume = kMusicVolume;

  auto& persist = root.Add<PersistMe>();
  persist.blender = blender;
  // The blender's own two sources, so that the sound setting switches both along with it.
  persist.mysources = {first, second};
}

}  // namespace

void BuildSound() {
  Object& root = NewObject("Sound");
  auto& mixer = root.Add<AudioMixer>();
  mixer.volume = kEffectVolume;
  mixer.maxCutsToMaxPitch = kCutsToTopPitch;
  for (int i = 0; i < kEffectSources; ++i) {
    mixer.sources.push_back(root.Add<AudioSource>());
  }
  Listen(Events().OnSoundRequested, mixer, &AudioMixer::PlaySound);
  Shared<ui::ButtonHooks>().onAnyClick.Add(mixer, [] { RequestSound("button"); });

  root.Add<BackGroundMusicInitializer>().BackgroundMusic = {"BackgroundMusic", BuildMusic};
}

}  // namespace dorvent::core
