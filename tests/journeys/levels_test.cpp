/*
 * Checks the rules of whole levels: payment at the finish, checkpoints and extra lives, keys,
 * obstacles, and the bonus, coin and piggy bank worlds. Instead of steering, most tests put the
 * knife at a chosen place with DropAt and let physics and the game's own triggers do the rest,
 * then read the phase, the coins or the shared values. A test that changes the configuration calls
 * Reload afterwards, since the level is built when the scene loads. Objects found before a reload
 * belong to the old scene and have to be looked up again.
 */
#include "core/boot/scene_index.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/save/data_center.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/scene/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/projection.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/course/key_pickup_handler.h"
#include "gameplay/course/key_ui_holder.h"
#include "gameplay/finish/slab_handler.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/level_generation.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

using namespace gameplay;

class Levels : public Journey {
 protected:
  /// Builds the level anew, with whatever the test has changed.
  void Reload() {
    Shared<Scenes>().Load(core::kGameScene);
    Do("wait 0.1; until menu; wait 1.5");
  }

  /// Starts the level and lets the knife fall from there.
  void DropAt(Vec3 position) {
    // A run has to be under way before the knife is moved; in other phases the knife is moved at
    // once.
    if (Phase() == "menu") Do("wait 0.5; tap 0.5 0.6; wait 1.2");
    auto& mover = Require<KnifeMover>();
    mover.object().SetPosition(position).SetRotation(Euler(160, 0, 0));
    // A knife that is held still is kinematic and would hang where it is put. Clearing the
    // velocity makes it fall straight down, whatever it was doing before.
    mover.myRigid->SetKinematic(false).SetVelocity({});
    Do("wait 0.8");
  }

  // Gives the score of the first block marked as hit, or 0 if none is.
  static int MultiplierHit() {
    for (const auto& slab : FindAll<SlabHandler>()) {
      if (slab->hit) return slab->myScore;
    }
    return 0;
  }
};

TEST_F(Levels, EachEndPaysItsMultiplierAndLeadsToTheNextLevel) {
  for (const char* cohort : {"baseline", "strip", "spin_wheel"}) {
    Launch({.cohort = cohort});
    Do("run");
    const int paidOnTheWay = State("coins");
    const int reward = State("score");
    // Has to stop the test here: a multiplier of 0 would make the remainder below a division by
    // zero, and with 1 that check would prove nothing.
    ASSERT_GT(MultiplierHit(), 1) << cohort;
    // The reward is a whole multiple of the finish's multiplier: 350 with a multiplier of 5 leaves
    // 0, while 352 would leave 2.
    EXPECT_EQ(reward % MultiplierHit(), 0) << cohort;
    Do("play 1");
    EXPECT_EQ(State("level"), 1) << cohort;
    EXPECT_EQ(State("coins"), paidOnTheWay + reward) << cohort;
    EXPECT_EQ(Values().levelSeed.Value, 124);
  }
}

TEST_F(Levels, TheBonusWorldIsWonByCuttingAndComesBeforeItsLevel) {
  Launch({.cohort = "strip", .level = 5});
  ASSERT_TRUE(Values().bonusLevelActive.Value);
  Do("play 1");
  // Winning the bonus world clears its flag but leaves the level number alone, so level 5 itself
  // is still to be played.
  EXPECT_EQ(State("level"), 5);
  EXPECT_FALSE(Values().bonusLevelActive.Value);
  EXPECT_GT(State("coins"), 300);
}

TEST_F(Levels, EachLevelHasOneFreeRestartFromItsCheckpoint) {
  Launch({.cohort = "baseline"});
  const Vec3 offTheTrack(0, 0, -40);
  // The second round shows that loading the scene again gives the free restart back.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Vec3 restart = Require<SafePointReached>().restartPosition->position();
    // A little past the restart position, so that the knife comes down at the checkpoint and
    // reaches it.
    DropAt(restart + kForward);
    DropAt(offTheTrack);
    EXPECT_EQ(Phase(), "dead");
    Do("until playing; wait 1");
    // Only the distance along the track is compared, as the height may differ.
    EXPECT_NEAR(Require<KnifeMover>().object().position().z, restart.z, 0.01f);

    DropAt(offTheTrack);
    Do("wait 2");
    EXPECT_NE(Phase(), "playing") << "only the first restart is free";
    Reload();
  }
}

TEST_F(Levels, AfterTheFreeRestartAnExtraLifeGoesOnFromTheLastLanding) {
  Launch({.cohort = "baseline"});
  const Vec3 restart = Require<SafePointReached>().restartPosition->position();
  const Vec3 offTheTrack(0, 0, -40);
  const Object& knife = Require<KnifeMover>().object();
  DropAt(restart);
  DropAt(offTheTrack);
  Do("until playing; wait 1; tap 0.5 0.6; wait 2");
  const float landing = knife.position().z;
  // Keeps the landing well apart from the checkpoint; otherwise a return to the checkpoint could
  // pass for a return to the landing.
  ASSERT_GT(landing, restart.z + 4);

  DropAt(offTheTrack);
  ClickWhenShown("WatchExtraLife");
  Do("until playing; wait 1");
  EXPECT_NEAR(knife.position().z, landing, 0.1f);
  // The knife comes back stuck in the track, as it was when it landed, and does not fall again.
  EXPECT_TRUE(Do("state")["knife"]["stuck"].As<bool>());
}

TEST_F(Levels, AKnifePutBackIsInThePictureAtOnce) {
  Launch({.cohort = "baseline"});
  const Vec3 restart = Require<SafePointReached>().restartPosition->position();
  const Vec3 offTheTrack(0, 0, -40);
  const Object& knife = Require<KnifeMover>().object();
  // Where the follow camera holds the knife: a little left of the middle, from the bottom.
  const auto expectHeld = [&](std::string_view after) {
    // Divides pixels by the screen size, so the check holds at any resolution: x = 290 on a screen
    // 1000 wide is 0.29, and 0.24 to 0.34 is accepted.
    const Vec2 seen = ui::ScreenPointOf(knife) / Vec2(Screen::Size());
    EXPECT_NEAR(seen.x, 0.29f, 0.05f) << after;
    EXPECT_NEAR(seen.y, 0.46f, 0.05f) << after;
  };
  DropAt(restart);
  DropAt(offTheTrack);
  // A tenth of a second is too short for a slow glide of the camera to go unnoticed.
  Do("until playing; wait 0.1");
  expectHeld("the free restart");

  Do("wait 1; tap 0.5 0.6; wait 2");
  DropAt(offTheTrack);
  ClickWhenShown("WatchExtraLife");
  Do("until playing; wait 0.1");
  expectHeld("an extra life");
}

TEST_F(Levels, AFallAfterTheBonusWorldIsWonDoesNotLoseIt) {
  Launch({.cohort = "strip", .level = 5});
  Do("run");
  int deaths = 0;
  // Added after the win, so that only restart requests caused by the later fall are counted.
  Events().OnGameRestartRequest.OnRaiseEmpty.Add([&deaths] { ++deaths; });
  Do("wait 2");
  ClickWhenShown("CloseAd");
  DropAt({0, 0, -40});
  Do("wait 1");
  EXPECT_EQ(deaths, 0);
}

TEST_F(Levels, EachLevelGivesOneKeyUntilThereAreThree) {
  Launch({.cohort = "roulette", .level = 1});
  // Closes the screen with CONTINUE if one is up, then drops the knife from 4 units above the key.
  // In a level without a key it does nothing more and returns the count as it stands.
  const auto pickUp = [this] {
    Do("wait 2.5");
    if (SeesButton("CONTINUE")) Do("click CONTINUE; wait 1");
    const auto key = Find<KeyPickupHandler>();
    if (key) DropAt(key->object().position() + kUp * 4.0f);
    return Values().currencyKeys.Value;
  };
  EXPECT_EQ(pickUp(), 1);
  EXPECT_EQ(Phase(), "playing");
  Do("wait 0.4");
  EXPECT_TRUE(Require<KeyUIHolder>().keysFilled[0]->active());
  Do("relaunch quit; until menu; wait 1.5");
  // The same level after a relaunch: the key is still counted, and the level does not give a
  // second one.
  EXPECT_EQ(pickUp(), 1);
  // The repeated 3 is the level after the third key, where the count must not rise any further.
  for (const int keys : {2, 3, 3}) {
    Do("play 1");
    EXPECT_EQ(pickUp(), keys);
  }
}

TEST_F(Levels, AKeyIsSavedAsItFliesIntoTheBar) {
  Launch({.cohort = "roulette", .level = 1});
  Do("wait 2.5");
  if (SeesButton("CONTINUE")) Do("click CONTINUE; wait 1");
  Do("wait 0.5; tap 0.5 0.6; wait 1.2");
  const auto key = Find<KeyPickupHandler>();
  ASSERT_TRUE(key);
  Collider& knife = *Require<KnifeMover>().object().GetComponentInChildren<Collider>();
  // Calls the trigger directly, so no frame passes between the pickup and the look at the save
  // below.
  static_cast<ContactListener&>(*key).OnTriggerEnter(knife);
  ASSERT_EQ(Values().currencyKeys.Value, 1);
  // Before a kill could take it.
  EXPECT_THAT(Prefs().GetString(core::DataCenter::kDocumentKey),
              testing::HasSubstr(R"({\"Name\":\"CurrencyKeys\",\"Value\":1})"));
}

TEST_F(Levels, AnObstacleBeforeAnyCheckpointFailsTheLevelWhichCanThenBeWon) {
  Launch({.cohort = "baseline"});
  const Json spikes =
      Json::Parse(R"({"length": 1, "obstacles": [{"model": "spikes", "at": [-6, 0]}]})", "spikes");
  // Adds a piece of course with spikes to the level already built, and the knife is then dropped
  // close to them.
  BuildChunk(NewObject("Spikes"), ReadChunk(spikes), {});
  DropAt({0, 4, -6.5f});
  // With no checkpoint reached there is no free restart, so the phase goes straight to "failed".
  EXPECT_EQ(Phase(), "failed");
  Do("play 1");
  EXPECT_EQ(State("level"), 1);
}

TEST_F(Levels, ThePiggyBankLevelAndTheCoinLevelCanBeWon) {
  Launch({.cohort = "baseline", .level = 3});
  auto& config = Shared<core::RemoteConfiguration>();
  config.AlternatePathConfig.Enabled = true;
  Reload();
  // The coin level lies kCoinLevelDepth below the main course, so the knife is put 3.2 above its
  // origin.
  DropAt({0, 3.2f - kCoinLevelDepth, 0});
  EXPECT_EQ(Do("run")["phase"].As<std::string>(), "won");
  // Still below half that depth at the end, which shows that the run was won down there and not on
  // the main course.
  EXPECT_LT(Require<KnifeMover>().object().position().y, -kCoinLevelDepth / 2);
  EXPECT_GT(State("cuts"), 30);

  // Sets both the feature's switch and the saved value that marks the next level as a piggy bank
  // one.
  config.S3Config.IsPiggyBankEnabled = Values().isPiggybankLevel.Value = true;
  // Saved, as the video's reward is before the level loads: the save is what the scene restores.
  Events().OnTriggerSave.RaiseEmpty();
  Reload();
  EXPECT_EQ(Require<LevelGeneration>().loadedWorld, "piggy_bank");
  EXPECT_EQ(Do("run")["phase"].As<std::string>(), "won");
}

}  // namespace
}  // namespace dorvent::test
