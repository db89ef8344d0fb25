/*
 * Plays the game from launch through wins, offers and menus, and checks what a change of world
 * does to the sky, ground, music, map and progress displays. Levels count from zero with five to a
 * world, so level 4 is the meadow's last and level 5 the desert's first. Tests begin with Launch,
 * which sets the cohort and level, and then read the running scene, so timed waits matter wherever
 * something fades, jumps or appears late. The unlock tests also follow a world index kept in the
 * preferences.
 */
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "drive/navigator.h"
#include "engine/audio/audio_blender.h"
#include "engine/audio/sound_library.h"
#include "engine/render/environment.h"
#include "engine/scene/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/palette.h"
#include "engine/ui/step_slider.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/worlds/new_environment_manager.h"
#include "journeys/journey.h"
#include "screens/map/map_spawn_handler.h"
#include "screens/worlds/world_progression_ui_handler.h"
#include "shop/knives/equip/player_weapon_changer.h"

namespace dorvent {
namespace {

using gameplay::LoadWorld;
using gameplay::NewEnvironmentManager;
using testing::Contains;
using testing::ElementsAre;

const std::string kIndexKey(NewEnvironmentManager::kIndexKey);

class Worlds : public test::Journey {
 protected:
  /// Wins the level by decree, and presses the win screen's Continue.
  void WinAndContinue() {
    drive::StartLevel(driver->session());
    Events().OnGameSuccess.RaiseEmpty();
    // At 0.2 seconds a glance, this gives the win screen about 20 seconds to offer a button,
    // closing an advert if one is in the way.
    for (int glance = 0; glance < 100 && !SeesButton("Continue"); ++glance) {
      if (SeesButton("NoThanks")) {
        Do("click NoThanks; wait 0.1");
        // Declining already leads on from the win screen, so Continue must not be pressed as well.
        return;
      }
      Do(SeesButton("CloseAd") ? "click CloseAd" : "wait 0.2");
    }
    Do("click Continue");
  }

  static bool HasSkyOf(std::string_view world) {
    return Shared<Environment>().sky == LoadWorld(world).skyBoxSetting.skyBoxMaterial;
  }

  static int UnlockedIndex() { return Prefs().GetInt(kIndexKey); }
};

TEST_F(Worlds, ChangeEveryFifthLevelAndTheirGroundKills) {
  Launch({.level = 4});
  EXPECT_TRUE(HasSkyOf("meadow"));
  Do("play 1");
  EXPECT_TRUE(HasSkyOf("desert"));

  // The knife is let go before the start of the track.
  drive::StartLevel(driver->session());
  Do("wait 0.2");
  FindWithTag("Player")->SetPosition({0, -2, -45});
  // Gives the fall at most two seconds (40 times 0.05), and stops at once when the phase changes,
  // so that the height read below is that of the death.
  for (int glance = 0; glance < 40 && Phase() == "playing"; ++glance)
    Do("wait 0.05");
  EXPECT_THAT(Phase(), testing::AnyOf("dead", "failed"));
  // The knife has to be stopped by the ground: a death far below it would mean that it had fallen
  // through.
  EXPECT_GT(FindWithTag("Player")->position().y, -gameplay::kGroundDepth - 1);
}

/// The clip that leads the music, and so is heard once a cross-fade is over.
std::string LeadingMusic() {
  // A missing blender, source or sound comes back as a word, so a comparison fails with a readable
  // value and no empty handle is followed.
  const auto music = Find<AudioBlender>();
  if (!music || !music->leading || !music->leading->IsPlaying()) return "silence";
  return music->leading->clip.value().name;
}

TEST_F(Worlds, EachPlaysItsOwnMusicAndTheNextFadesInOverTheLast) {
  const std::vector<std::string_view> worlds{"meadow", "desert", "lagoon", "autumn", "snow"};
  for (std::size_t index = 0; index < worlds.size(); ++index) {
    Launch({.level = static_cast<int>(5 * index)});
    EXPECT_EQ(LeadingMusic(), MusicClipName(LoadWorld(worlds[index]).music)) << worlds[index];
  }
  // Were both clips the same, the change-over checked below would pass without any change.
  EXPECT_NE(LoadWorld("meadow").music, LoadWorld("desert").music);

  // Into the next world within one run: the music goes on, and changes over.
  Launch({.level = 4});
  Do("wait 6");
  const auto music = Find<AudioBlender>();
  // Holds the source itself, since leading points to another one after the change; the last check
  // needs the old one to see that it has stopped.
  const Handle<AudioSource> meadow = music->leading;
  Do("play 1");
  EXPECT_TRUE(HasSkyOf("desert"));
  // The new clip leads as soon as the level is reached, while the fade may still be running.
  EXPECT_EQ(LeadingMusic(), MusicClipName(LoadWorld("desert").music));
  EXPECT_EQ(Find<AudioBlender>().get(), music.get()) << "one music object for the run";
  Do("wait 6");
  EXPECT_EQ(LeadingMusic(), MusicClipName(LoadWorld("desert").music)) << "it keeps to its own";
  EXPECT_FALSE(meadow->IsPlaying());
}

TEST_F(Worlds, AFreeWorldIsUnlockedOnceByADoubleTapAndKept) {
  Launch({.cohort = "classic", .level = 3});
  WinAndContinue();
  Do("wait 0.6");
  EXPECT_TRUE(SeesText("DESERT"));
  EXPECT_FALSE(SeesButton("WatchUnlock"));
  // Found before the first click, so that the second press reaches the same button directly,
  // without the driver having to see it on screen.
  const auto unlock = FindObject("ContinueUnlock")->GetComponent<ui::Button>();
  Do("click ContinueUnlock");
  unlock->Click();

  Do("until menu; relaunch kill; until menu");
  EXPECT_EQ(State("level"), 4);
  // Index 1 after a kill shows two things: the second press did not move it on to 2, and the
  // unlock had been stored.
  EXPECT_EQ(NewEnvironmentManager::Instance()->CurrentWorldIndex(), 1);

  WinAndContinue();
  Do("until menu");
  EXPECT_EQ(UnlockedIndex(), 1) << "no popup between the intervals";
}

TEST_F(Worlds, AnInterstitialUnlocksAndTheLastWorldIsFollowedByTheFirst) {
  Launch({.cohort = "more_adverts", .level = 23, .prefs = {{kIndexKey, 4}}});
  WinAndContinue();
  // Clears the events so far, so that the exact list below holds the unlock's advert alone and not
  // one from the win.
  TakeEvents({});
  ClickWhenShown("WatchUnlock");
  ClickWhenShown("CloseAd");
  Do("wait 0.3");
  EXPECT_TRUE(SeesText("MEADOW"));
  Do("until menu");
  EXPECT_THAT(TakeEvents({"interstitial", "rewarded"}),
              ElementsAre("interstitial:unlock_environment"));
  EXPECT_EQ(UnlockedIndex(), 0);
}

TEST_F(Worlds, OnlyAWatchedVideoUnlocksAndEveryOutcomeLeadsOn) {
  for (const std::string outcome : {"ok", "fail", "none"}) {
    SCOPED_TRACE(outcome);
    // Launched anew for each outcome: an index of 1 kept from "ok" would break the 0 expected of
    // the next two.
    Launch({.cohort = "world_map", .level = 3});
    Do("sdk rewarded " + outcome);
    WinAndContinue();
    ClickWhenShown("WatchUnlock");
    Do("until menu");
    EXPECT_EQ(UnlockedIndex(), outcome == "ok" ? 1 : 0);
    EXPECT_EQ(State("level"), 4);
    if (outcome == "ok") {
      EXPECT_THAT(TakeEvents({"rewarded"}), Contains("rewarded:unlock_environment"));
    }
  }
}

TEST_F(Worlds, TheOfferCanBeDeclinedAfterAMoment) {
  Launch({.cohort = "world_map", .level = 3});
  WinAndContinue();
  // The two waits bracket the button's coming: absent 1.4 seconds after Continue, there by 1.8.
  Do("wait 1.4");
  EXPECT_FALSE(SeesButton("NoThanks"));
  Do("wait 0.4; click NoThanks; until menu");
  EXPECT_EQ(UnlockedIndex(), 0);
}

TEST_F(Worlds, TheMapShowsTheWorldsAheadAndLeadsBackToTheGame) {
  // The last of eight worlds is left for the first.
  Launch({.cohort = "world_map", .level = 39, .coins = 70});
  auto& weapons = Require<shop::PlayerWeaponChanger>();
  // With a single weapon in the list, its name can be looked for on the map's knife below.
  weapons.weapons = {{"Mallet", [](Object&) {}}};
  weapons.ChangeWeapon();
  WinAndContinue();
  Do("until map; wait 2");
  EXPECT_TRUE(SeesText("8"));
  std::vector<std::string> names;
  // A reference into the map's own handler, so it is read only before Continue leaves the map.
  const auto& pylons = Require<screens::MapSpawnHandler>().currentWorlds;
  for (const Handle<Object>& pylon : pylons)
    names.push_back(pylon->name());
  EXPECT_THAT(names,
              ElementsAre("Pylon Moon(Clone)", "Pylon Meadow(Clone)", "Pylon Desert(Clone)"));
  // Near the second pylon, the meadow's: the knife stands at the world being entered, not at the
  // one just left.
  EXPECT_LT(glm::distance(FindObject("Knife")->position(), pylons[1]->position()), 6);
  EXPECT_TRUE(FindObject("Knife")->FindDescendant("Mallet(Clone)"));

  // Read after the win has paid out, so that any difference later would come from leaving the map.
  const int coins = State("coins");
  Do("click Continue; until menu");
  EXPECT_EQ(State("level"), 40);
  EXPECT_EQ(State("coins"), coins);
  EXPECT_TRUE(HasSkyOf("meadow"));
}

TEST_F(Worlds, TheClassicBarFillsWithTheLevelsAndShowsTheNextWorldUntilItIsOffered) {
  const struct {
    int level;
    float fill;
    bool showsNext;
  } cases[] = {{0, 0.2f, true}, {7, 0.6f, true}, {9, 1, false}};
  for (const auto& [level, fill, showsNext] : cases) {
    SCOPED_TRACE(level);
    Launch({.cohort = "classic", .level = level});
    const auto& bar = Require<screens::WorldProgressionUIHandler>();
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, fill);
    std::vector<float> middles;
    for (const Object* segment : bar.emptyBackgroundRect->object().children())
      middles.push_back(segment->localPosition().x);
    // Steps lie 100 apart; the fifth sits 22.5 further out while it carries the next world's icon.
    EXPECT_THAT(middles, ElementsAre(-200, -100, 0, 100, showsNext ? 222.5f : 200));

    // The desert is expected at level 7 too, because no stored index is given to Launch and the
    // next world here goes by that index, not by the level.
    const Object& icon = bar.emptyBackgroundRect->object().child(4).child(0);
    EXPECT_EQ(icon.active() && icon.GetComponent<ui::Image>()->sprite == LoadWorld("desert").Icon,
              showsNext);
  }
}

/// The made-over heading's steps as F (passed), H (the level to play) or E (to come).
std::string HeadingSteps() {
  std::string seen;
  for (const auto& step : Require<ui::StepSlider>().imagePartsList) {
    seen += step->color == ui::kGreen ? 'F' : step->color == ui::kGold ? 'H' : 'E';
  }
  return seen;
}

TEST_F(Worlds, TheHeadingFillsTheStepOfALevelJustWonWithAJumpAndOnlyThen) {
  Launch({.level = 3});
  // Level 3 has three steps passed, the fourth to play and one to come.
  EXPECT_EQ(HeadingSteps(), "FFFHE");
  Do("play 1; wait 0.2");
  EXPECT_EQ(HeadingSteps(), "FFFHE") << "the step won waits until the menu is in sight";
  Do("wait 0.5");
  const auto& steps = Require<ui::StepSlider>().imagePartsList;
  // About 0.7 seconds into the menu the step is caught in mid-jump; half a second later it must be
  // back at its own size.
  EXPECT_GT(steps[3]->object().localScale().y, 1.1f);
  Do("wait 0.5");
  EXPECT_EQ(HeadingSteps(), "FFFFH");
  EXPECT_FLOAT_EQ(steps[3]->object().localScale().y, 1);

  // The same level again, and the first of a new world, fill nothing.
  core::RestartScriptableObject::LoadPlayScene();
  Do("wait 0.1; until menu; wait 0.2");
  EXPECT_EQ(HeadingSteps(), "FFFFH");
  Do("play 1; wait 0.2");
  // Already right after 0.2 seconds, when a step just won would still be waiting: a new world
  // starts with an empty heading.
  EXPECT_EQ(HeadingSteps(), "HEEEE");
}

}  // namespace
}  // namespace dorvent
