/*
 * Plays sounds by name or id in a scene made by BuildSound and checks what is heard. The fixture
 * listens to the shared Audio object, sorts voices into music and effects and remembers the pitch
 * of the last effect. Requests reach the player through the game's events.
 */
#include "core/events/game_events.h"
#include "core/sound/audio_mixer.h"
#include "core/sound/build_sound.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_demo.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using testing::ElementsAre;

class SoundTest : public test::EngineTest {
 protected:
  SoundTest() {
    // Added before the scene loads, so that music started by the loading is recorded too. Looping
    // voices count as music.
    Shared<Audio>().OnPlayed.Add([this](const Voice& voice) {
      if (voice.loop) {
        music.push_back(voice.clip.name);
      } else {
        effects.push_back(voice.clip.name);
        pitch = voice.pitch;
      }
    });
    Shared<Scenes>().Register(1, BuildSound);
    LoadScene();
  }

  void LoadScene() {
    Shared<Scenes>().Load(1);
    RunFrames(2);
  }

  float PitchOf(std::string_view sound) {
    RequestSound(sound);
    return pitch;
  }

  std::vector<std::string> music;
  std::vector<std::string> effects;
  float pitch = 0;
};

TEST_F(SoundTest, QuickSoundsClimbUntilATapOrAPause) {
  // Five cuts lead from pitch 1 to 2, so each adds 0.2 and the sixth and later ones stay at 2.
  // "win" is left at 1.
  Require<AudioMixer>().maxCutsToMaxPitch = 5;
  for (const float expected : {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.0f, 2.0f}) {
    RunSeconds(0.5);
    EXPECT_NEAR(PitchOf("cut_fruit"), expected, 0.2f);
  }
  EXPECT_EQ(PitchOf("win"), 1);
  Tap({10, 10});
  EXPECT_NEAR(PitchOf("cut_fruit"), 1, 0.2f);

  for (int i = 0; i < 5; ++i) {
    RequestSound("cut_fruit");
  }
  // A gap of 0.5 seconds kept the climb going above; 0.65 ends it.
  RunSeconds(0.65);
  EXPECT_NEAR(PitchOf("cut_fruit"), 1, 0.2f);
}

TEST_F(SoundTest, ANameMeansOneSoundOrItsWholeFamilyAndUnknownOnesPlayNothing) {
  EXPECT_THAT(SoundIds("stab"), ElementsAre(SoundId("stab1"), SoundId("stab2")));
  EXPECT_EQ(SoundIds("coin").size(), 1u);
  const test::ExpectedError unknown("no sound named \"cut\"");
  // "cut" begins "cut_fruit" but is not a family, so it is an error and plays nothing.
  RequestSound("cut");
  Events().OnSoundRequested.RaiseInt(-1);
  Events().OnSoundRequested.RaiseInt(100000);
  RequestSound("swoosh2");
  EXPECT_THAT(effects, ElementsAre("swoosh2"));
}

TEST_F(SoundTest, MusicOutlivesTheSceneAndEverythingFollowsTheSetting) {
  LoadScene();
  // Loading the scene again must not start the music a second time.
  EXPECT_EQ(music.size(), 1u);

  Values().soundOn.SetMyValue(false);
  RequestSound("coin");
  LoadScene();
  for (const auto& source : FindAll<AudioSource>()) {
    EXPECT_FALSE(source->IsPlaying());
  }

  Values().soundOn.SetMyValue(true);
  RequestSound("pop");
  RunFrames();
  // The coin asked for while sound was off is dropped, not played late. The music does start
  // again, as its second entry shows.
  EXPECT_THAT(effects, ElementsAre("pop"));
  EXPECT_EQ(music.size(), 2u);
}

TEST_F(SoundTest, ASoundablePlaysItsGroupsAndItsDefaultSoundUntilDisabled) {
  // Kept inactive until its fields are set, so that it is first enabled with its final settings.
  Object& object = NewObject("Box").SetActive(false);
  auto& box = object.Add<IAmBox>();
  box.AddSounds("OnTest1", "coin");
  auto& player = object.Add<PlaySound>();
  player.onDefaultEvent = player.playOnDisable = true;
  player.onDefaultEventID = SoundId("pop");
  player.onDisableID = SoundId("tick");
  object.SetActive(true);

  box.PlayOnTest1();
  box.PlayONCustomMethod01();
  object.SetActive(false);
  // The object is already disabled, so this adds nothing after the "tick" of its disabling.
  box.PlayDefaultEvent();
  EXPECT_THAT(effects, ElementsAre("coin", "pop", "tick"));
}

}  // namespace
}  // namespace dorvent::core
