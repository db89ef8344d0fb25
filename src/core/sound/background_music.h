#pragma once

#include <vector>

#include "engine/audio/audio_blender.h"
#include "engine/scene/template.h"

namespace dorvent::core {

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
