#pragma once

#include <vector>

#include "core/sound/soundable.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Requests sounds for its object, and serves the ISoundable on it if there is one.
class PlaySound final : public Component {
 public:
  /// The only form that invokes OnSoundPlayed.
  void PlaySoundHandler(int id);
  /// The first of the selected sounds.
  void PlaySoundHandler();
  void PlayRandom();
  void PlayDefault();

  Callbacks<> OnSoundPlayed;
  int selectedSoundID = 0;  ///< Stands in while the list is empty.
  std::vector<int> selectedSoundIDs;
  bool playOnEnable = false;
  bool playOnDisable = false;
  /// Plays at the soundable's default moment, until this is first disabled.
  bool onDefaultEvent = false;
  int onEnableID = 0;
  int onDisableID = 0;
  int onDefaultEventID = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Handle<ISoundable> soundable;
};

}  // namespace dorvent::core
