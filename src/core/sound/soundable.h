#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/callbacks.h"

namespace dorvent::core {

class PlaySound;

struct SoundIndexerHolder {
  std::string Name;
  int index = 0;  ///< A sound's id.
};

/// Base of a component that owns sounds in named groups.
class ISoundable {
 public:
  /// Invoked by the owner at its "default" moment.
  Callbacks<> DefaultEventcall;
  std::vector<SoundIndexerHolder> MyIndexes;
  /// Set by the PlaySound on the same object.
  Handle<PlaySound> MyPlaySound;

  std::vector<int> GetIndexOfThisName(std::string_view name) const;

  /// Puts a sound, or a whole family (see sounds.h), into a group.
  void AddSounds(std::string_view group, std::string_view sound);
  /// Has MyPlaySound request any one of a group. An empty group plays nothing.
  void PlayGroup(std::string_view group) const;

 protected:
  virtual ~ISoundable() = default;
};

}  // namespace dorvent::core
