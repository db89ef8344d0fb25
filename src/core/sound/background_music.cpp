#include "core/sound/background_music.h"

#include "core/values/game_values.h"

namespace dorvent::core {

void BackGroundMusicInitializer::OnStart() {
  if (!Find<AudioBlender>()) Instantiate(BackgroundMusic, Placement{.position = {0, -400, 0}});
}

void PersistMe::TurnOnAmbience(bool on) {
  for (const auto& source : mysources) {
    source->SetEnabled(on);
    if (on) {
      source->Play();
    } else {
      source->Stop();
    }
  }
  blender->SetEnabled(on);
}

void PersistMe::OnCreate() {
  object().KeepAcrossLoads();
  Values().soundOn.MyValueChanged.Add(this, &PersistMe::TurnOnAmbience);
  TurnOnAmbience(Values().soundOn.MyValue());
}

void PersistMe::OnDisable() {
  Values().soundOn.MyValueChanged.RemoveAllOf(this);
}

}  // namespace dorvent::core
