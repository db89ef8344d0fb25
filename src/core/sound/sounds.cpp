/*
 * Resolves sound names to ids by scanning the loaded clips, and draws one where a name covers
 * several variants.
 */
#include "core/sound/sounds.h"

#include "core/events/game_events.h"
#include "core/sound/sound_clips_holder.h"
#include "engine/math/random.h"
#include "engine/scene/shared.h"
#include "platform/log.h"

namespace dorvent::core {

void RequestSound(std::string_view name) {
  if (const auto id = DrawSound(SoundIds(name))) Events().OnSoundRequested.RaiseInt(*id);
}

int SoundId(std::string_view name) {
  const std::vector<int> ids = SoundIds(name);
  return ids.empty() ? -1 : ids.front();
}

std::vector<int> SoundIds(std::string_view name) {
  const std::vector<AudioClip>& clips = Shared<SoundClipsHolder>().allClips;
  std::vector<int> ids;
  for (int id = 0; id < std::ssize(clips); ++id) {
    const std::string_view clip = clips[id].name;
    // Cuts trailing digits, so "swoosh2" belongs to "swoosh", while "coin" is its own family. For
    // a name of digits alone, npos + 1 wraps to 0 and the family is empty.
    const std::string_view family = clip.substr(0, clip.find_last_not_of("0123456789") + 1);
    if (name == clip || name == family) ids.push_back(id);
  }
  if (ids.empty()) LogError("There is no sound named \"{}\"", name);
  return ids;
}

std::optional<int> DrawSound(const std::vector<int>& ids) {
  if (ids.empty()) return std::nullopt;
  // Relies on Range leaving out its upper bound, since the size is one past the last index.
  return ids[CosmeticRng().Range(0, static_cast<int>(ids.size()))];
}

}  // namespace dorvent::core
