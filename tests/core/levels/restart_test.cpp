/*
 * Checks which scene a request for the game scene really opens, and that each load raises the save
 * event. The choice depends on the player level, the last map level and two feature switches,
 * which are set afresh for every case. Empty scenes stand in for the real ones, as only their
 * being loaded matters.
 */
#include "core/boot/scene_index.h"
#include "core/events/game_events.h"
#include "core/features/game_ab_tests.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using RestartTest = test::EngineTest;

TEST_F(RestartTest, TheMapComesOnceWhereItIsDueAndEveryLoadSaves) {
  struct Case {
    int level;
    bool mapTest;
    bool bonusTest;
    bool afterBonusLevel;
    int scene;
  };
  Shared<Scenes>().Register(kGameScene, [] {});
  Shared<Scenes>().Register(kMapScene, [] {});
  int saves = 0;
  Events().OnTriggerSave.OnRaiseEmpty.Add([&saves] { ++saves; });

  // With the last map at 5, level 10 is due and 11 is not. When bonus levels are on, level 10 has
  // to wait for the bonus level, after which even 11 gets the map.
  for (const Case& c :
       {Case{10, true, false, false, kMapScene}, Case{10, false, false, false, kGameScene},
        Case{11, true, false, false, kGameScene}, Case{0, true, false, false, kGameScene},
        Case{10, true, true, false, kGameScene}, Case{10, true, true, true, kMapScene},
        Case{11, true, true, true, kMapScene}}) {
    SCOPED_TRACE(fmt::format("{} {} {} {}", c.level, c.mapTest, c.bonusTest, c.afterBonusLevel));
    Values().playerLevel.Value = c.level;
    Values().lastMapLevel.Value = 5;
    Values().bonusLevelActive.Value = c.afterBonusLevel;
    ABTests().UseMap.RemoteActivation(c.mapTest);
    ABTests().UseBonusLevel.RemoteActivation(c.bonusTest);
    // Cleared after the set-up, so that just the two loads below are counted.
    saves = 0;

    // The second load must give the game scene even right after a map.
    for (const int expected : {c.scene, kGameScene}) {
      RestartScriptableObject::LoadScene(kGameScene);
      RunFrames();
      EXPECT_TRUE(Shared<Scenes>().Get(expected));
    }
    EXPECT_EQ(saves, 2);
  }
}

}  // namespace
}  // namespace dorvent::core
