/*
 * Stores groups as flat pairs of name and id, and plays one by drawing from the matching ids.
 */
#include "core/sound/soundable.h"

#include "core/sound/play_sound.h"
#include "core/sound/sounds.h"

namespace dorvent::core {

std::vector<int> ISoundable::GetIndexOfThisName(std::string_view name) const {
  std::vector<int> ids;
  for (const SoundIndexerHolder& entry : MyIndexes) {
    if (entry.Name == name) ids.push_back(entry.index);
  }
  return ids;
}

void ISoundable::AddSounds(std::string_view group, std::string_view sound) {
  for (const int id : SoundIds(sound)) {
    // Duplicates are kept: a sound added twice fills two places in the draw.
    MyIndexes.push_back({std::string(group), id});
  }
}

void ISoundable::PlayGroup(std::string_view group) const {
  // A group with sounds needs MyPlaySound, which PlaySound sets in its OnCreate.
  if (const auto id = DrawSound(GetIndexOfThisName(group))) MyPlaySound->PlaySoundHandler(*id);
}

}  // namespace dorvent::core
