/*
 * Turns configured ids into requests on the sound channel; the playing is done by whoever listens
 * there. On creation it links itself to the ISoundable of its object, which then sends its groups
 * and its default event through it.
 */
#include "core/sound/play_sound.h"

#include "core/events/game_events.h"
#include "core/sound/sounds.h"

namespace dorvent::core {

void PlaySound::PlaySoundHandler(int id) {
  Events().OnSoundRequested.RaiseInt(id);
  OnSoundPlayed.Invoke();
}

void PlaySound::PlaySoundHandler() {
  Events().OnSoundRequested.RaiseInt(selectedSoundIDs.empty() ? selectedSoundID
                                                              : selectedSoundIDs[0]);
}

void PlaySound::PlayRandom() {
  Events().OnSoundRequested.RaiseInt(DrawSound(selectedSoundIDs).value_or(selectedSoundID));
}

void PlaySound::PlayDefault() {
  PlaySoundHandler(onDefaultEventID);
}

void PlaySound::OnCreate() {
  soundable = object().GetComponent<ISoundable>();
  // Without an ISoundable the component still serves its own ids.
  if (!soundable) return;
  soundable->MyPlaySound = this;
  // The flag is read once for subscribing, so it must be set before creation.
  if (onDefaultEvent) soundable->DefaultEventcall.Add(this, &PlaySound::PlayDefault);
}

void PlaySound::OnEnable() {
  if (playOnEnable) PlaySoundHandler(onEnableID);
}

void PlaySound::OnDisable() {
  if (playOnDisable) PlaySoundHandler(onDisableID);
  if (soundable && onDefaultEvent)
    soundable->DefaultEventcall.Remove(this, &PlaySound::PlayDefault);
}

}  // namespace dorvent::core
