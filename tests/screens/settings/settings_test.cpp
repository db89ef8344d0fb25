/*
 * Loads a scene holding only the sound and the settings screen, then works the screen by its
 * buttons. State that the screen depends on, such as the quality level or the player's region, is
 * set before LoadScene, and what must last is checked after a further load or a relaunch.
 */
#include "core/sound/build_sound.h"
#include "core/values/game_values.h"
#include "corvane/stand_in.h"
#include "engine/audio/audio.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sight.h"
#include "screens/settings/build_settings.h"
#include "support/engine_test.h"

namespace dorvent::screens {
namespace {

class SettingsTest : public test::EngineTest {
 protected:
  // Registers the scene's builder anew on each call, so it also works after Relaunch. Calling it
  // again in one test stands for coming back to the scene.
  void LoadScene() {
    Shared<Scenes>().Register(1, [] {
      GameScene scene;
      core::BuildSound();
      BuildSettings(scene);
    });
    Shared<Scenes>().Load(1);
    RunFrames(5);
  }
};

TEST_F(SettingsTest, StartsClosedAndStopsTimeWhileOpen) {
  LoadScene();
  std::vector<std::string> sounds;
  // Added after the load, so only sounds from the clicks below are collected.
  Shared<Audio>().OnPlayed.Add([&](const Voice& voice) { sounds.push_back(voice.clip.name); });
  EXPECT_FALSE(ui::Look().FindButton("Sound"));
  EXPECT_EQ(Time::Scale(), 1);

  Click("Settings");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(ui::Look().FindButton("Restore"));
  EXPECT_TRUE(ui::Look().FindButton("Privacy"));
  Click("Close");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(sounds, testing::ElementsAre("button", "button"));
}

TEST_F(SettingsTest, AChangeIsSavedAtOnceAndShownAfterARelaunch) {
  LoadScene();
  Click("Settings");
  // Read once the screen is open, so that the click on "Sound" is the only thing that can account
  // for the difference.
  const std::string before = Prefs().GetString("JsonData");
  Click("Sound");
  EXPECT_NE(Prefs().GetString("JsonData"), before);
  EXPECT_TRUE(ui::Look().FindButton("SOUND OFF"));

  Relaunch();
  LoadScene();
  Click("Settings");
  EXPECT_TRUE(ui::Look().FindButton("SOUND OFF"));
  EXPECT_TRUE(ui::Look().FindButton("VIBRATION ON"));
}

TEST_F(SettingsTest, AWeakDeviceStartsWithoutVibrationButKeepsThePlayersChoice) {
  Shared<Quality>().SetLevel(1);
  LoadScene();
  // The second load finds vibration already off and must leave it so. The third, after the player
  // has turned it on, must not apply the weak device's default again.
  LoadScene();
  EXPECT_FALSE(Values().vibrationOn.MyValue());

  Click("Settings");
  Click("Vibration");
  LoadScene();
  EXPECT_TRUE(Values().vibrationOn.MyValue());
}

TEST_F(SettingsTest, ButtonsThatDoNotApplyInThePlayersRegionAreLeftOut) {
  Shared<corvane::StandIn>().settings.chinaApp = true;
  Shared<corvane::StandIn>().settings.gdprApplies = false;
  LoadScene();
  Click("Settings");
  EXPECT_TRUE(ui::Look().FindButton("Sound"));
  EXPECT_FALSE(ui::Look().FindButton("Restore"));
  EXPECT_FALSE(ui::Look().FindButton("Privacy"));
}

}  // namespace
}  // namespace dorvent::screens
