#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_blender.h"
#include "engine/scene/template.h"

namespace dorvent::core {

/// The piece of assets/sounds/music/ that plays from now on, as soon as there is music. The choice
/// is kept for the run, so that the music object takes it up whenever it is made.
void ChooseMusic(const std::string& piece);

/// Makes the music object, unless an earlier scene has.
class BackGroundMusicInitializer final : public Component {
 public:
  Template BackgroundMusic;

 private:
  void OnStart() override;
};

/// Keeps the music object for the whole run, and makes it follow the sound setting.
class PersistMe final : public Component {
 public:
  void TurnOnAmbience(bool on);

  Handle<AudioBlender> blender;
  std::vector<Handle<AudioSource>> mysources;

 private:
  void OnCreate() override;
  void OnDisable() override;
};

}  // namespace dorvent::core
