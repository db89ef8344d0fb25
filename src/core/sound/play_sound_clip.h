#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::core {

/// Requests one of a few sounds, chosen by its caller.
class PlaySoundClip final : public Component {
 public:
  /// An index outside the list plays nothing.
  void PlaySound(int index = 0);

  int selectedSoundID = 0;  ///< Stands in while the list is empty.
  int GroupID = 0;          ///< Tells several on one object apart; 1 is the knife's jump.
  std::vector<int> selectedSoundIDs;
};

}  // namespace dorvent::core
