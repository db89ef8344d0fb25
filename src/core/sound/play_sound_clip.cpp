/*
 * Requests a sound by its position in the list, not by its id; with an empty list the index is
 * ignored.
 */
#include "core/sound/play_sound_clip.h"

#include "core/events/game_events.h"

namespace dorvent::core {

void PlaySoundClip::PlaySound(int index) {
  if (selectedSoundIDs.empty()) {
    Events().OnSoundRequested.RaiseInt(selectedSoundID);
  } else if (index >= 0 && index < std::ssize(selectedSoundIDs)) {
    Events().OnSoundRequested.RaiseInt(selectedSoundIDs[index]);
  }
}

}  // namespace dorvent::core
