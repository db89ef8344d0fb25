/*
 * Keeps the chosen piece in shared state and hands it to the blender if there is one. The music
 * object reads the same state when it is created, so a choice made before it exists is not lost.
 */
#include "core/sound/background_music.h"

#include "core/values/game_values.h"
#include "engine/audio/sound_library.h"

namespace dorvent::core {
namespace {

struct MusicChoice {
  std::string piece;
};

// An empty piece leaves the blender as it is and logs nothing.
void Apply(AudioBlender& blender, const std::string& piece) {
  if (!piece.empty() && !blender.Choose(MusicClipName(piece))) {
    LogError("no music called {}", piece);
  }
}

}  // namespace

void ChooseMusic(const std::string& piece) {
  Shared<MusicChoice>().piece = piece;
  if (const auto blender = Find<AudioBlender>()) Apply(*blender, piece);
}

void BackGroundMusicInitializer::OnStart() {
  // The music object survives scene loads, so a second one would play over the first.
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
  Apply(*blender, Shared<MusicChoice>().piece);
  Values().soundOn.MyValueChanged.Add(this, &PersistMe::TurnOnAmbience);
  // The subscription serves later changes; the present value has to be applied here.
  TurnOnAmbience(Values().soundOn.MyValue());
}

void PersistMe::OnDisable() {
  Values().soundOn.MyValueChanged.RemoveAllOf(this);
}

}  // namespace dorvent::core
