/*
 * Drives the components that choose a level's ending, show its thrower and toggle a flag-dependent
 * object, and reads each outcome from which objects are active. The level cases first set shared
 * state (remote configuration and game values), then build a tap-tap controller for the level, and
 * only then attach the check and initialize it. The looping cases call Clear at the end of each
 * pass, so that no holder or controller is left over for the next one.
 */
#include <gmock/gmock.h>

#include "bonus/tap_tap/tap_tap_minigame_controller.h"
#include "bonus/variants/ab_test_checker.h"
#include "bonus/variants/ends_ab_test_check.h"
#include "bonus/variants/starts_ab_test_check.h"
#include "core/config/remote_configuration.h"
#include "core/features/ab_test.h"
#include "engine/scene/shared.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class Variants : public test::EngineTest {
 protected:
  static core::RemoteConfiguration& config() { return Shared<core::RemoteConfiguration>(); }

  /// A controller for the level numbered `level`, the first game of each kind behind it.
  void AddController(int level) {
    // The level and both "last level" values are in place before the component is added, so the
    // controller finds them however early it reads them.
    Values().playerLevel.SetMyValue(level);
    Values().tapTapStartLastLevel.SetMyValue(0);
    Values().tapTapEndLastLevel.SetMyValue(0);
    made.push_back(NewObject("Controller"));
    made.back()->Add<TapTapMinigameController>();
  }

  Object& Make(std::string name) {
    made.push_back(NewObject(std::move(name)));
    return *made.back();
  }

  /// Leaves the scene empty for the next case.
  void Clear() {
    // The handle is tested first, since an object may already have been destroyed. DestroyNow is
    // used because the loops run no frame between two passes.
    for (const Handle<Object>& object : made) {
      if (object) object->DestroyNow();
    }
    made.clear();
  }

  std::vector<Handle<Object>> made;
};

// One row: the two switches and the level that go in, then the expected active state of each of
// the three endings.
struct Ending {
  const char* name;
  bool horizontal;
  bool tapTapSwitch;
  int level;  ///< 0-based; the tap-tap end runs first in the one numbered 1.
  bool defaultShown;
  bool horizontalShown;
  bool tapTapShown;
};

TEST_F(Variants, TheFinishShowsTheEndingOfTheLevelTheHorizontalEndFirst) {
  // With the tap-tap switch on, level 0 still gets the default ending and level 1 the tap-tap one;
  // with it off, level 1 falls back to the default. Exactly one ending is expected in every row.
  const Ending cases[] = {
      {"neither due", false, true, 0, true, false, false},
      {"tap-tap end due", false, true, 1, false, false, true},
      {"tap-tap switched off", false, false, 1, true, false, false},
      {"both due: the horizontal end wins", true, true, 1, false, true, false},
  };
  for (const Ending& c : cases) {
    config().RemoteSettings.useHorizontalBonusEnd = c.horizontal;
    config().S5Config.IsTapTapMinigameEnabled = c.tapTapSwitch;
    AddController(c.level);
    Object& finish = Make("EndsHolder");
    auto& check = finish.Add<EndsABTestCheck>();
    // All three endings start inactive, so one that is active after Initialize was switched on by
    // the check.
    check.abTest1 = finish.AddChild("BaseEnd").SetActive(false);
    check.horizontalBonusEnd = finish.AddChild("HorizontalBonusEnd").SetActive(false);
    check.tapTapMiniGameEnd = finish.AddChild("TapTapMiniGameEnd").SetActive(false);
    // The call goes through the EndsABTestService base, so these rows also cover that route into
    // the check.
    static_cast<services::EndsABTestService&>(check).Initialize();
    EXPECT_EQ(check.abTest1->activeSelf(), c.defaultShown) << c.name;
    EXPECT_EQ(check.horizontalBonusEnd->activeSelf(), c.horizontalShown) << c.name;
    EXPECT_EQ(check.tapTapMiniGameEnd->activeSelf(), c.tapTapShown) << c.name;
    Clear();
  }
}

TEST_F(Variants, OnlyTheFirstChoiceCounts) {
  config().S5Config.IsTapTapMinigameEnabled = true;
  AddController(1);
  Object& finish = Make("EndsHolder");
  auto& check = finish.Add<EndsABTestCheck>();
  check.abTest1 = finish.AddChild("BaseEnd");
  check.tapTapMiniGameEnd = finish.AddChild("TapTapMiniGameEnd").SetActive(false);
  check.Initialize();
  // Hiding the chosen ending by hand makes a second choice visible: if a later Initialize chose
  // again, the object would be active after the two frames.
  check.tapTapMiniGameEnd->SetActive(false);
  RunFrames(2);  // Its own start calls it again.
  EXPECT_FALSE(check.tapTapMiniGameEnd->activeSelf());
}

TEST_F(Variants, TheThrowerIsShownOnlyInLevelsThatTheStartOpens) {
  for (const bool piggy : {false, true}) {
    config().S5Config.IsTapTapMinigameEnabled = true;
    Values().isPiggybankLevel.SetMyValue(piggy);
    // Level 0 with no start played is one in which the start is due, so the piggy-bank flag alone
    // decides between the two passes.
    AddController(0);
    auto& check = Make("StartHolder").Add<StartsABTestCheck>();
    check.tapTapMiniGameStart = Make("Thrower").SetActive(false);
    check.Initialize();
    EXPECT_EQ(check.tapTapMiniGameStart->activeSelf(), !piggy) << "piggy-bank level " << piggy;
    Clear();
  }
  // The last pass leaves this shared value true, so it is put back.
  Values().isPiggybankLevel.SetMyValue(false);
}

struct Flags {
  bool first;
  bool second;
  bool third;
  bool actionOnSecondTest;
  bool disableMeOnThisTest;
  bool active;
};

TEST_F(Variants, LaterFlagsOverrideTheFirst) {
  // The first flag alone shows the object, or hides it if disableMeOnThisTest is set. The second
  // shows it through actionOnSecondTest even with the first off. In the rows with the third on,
  // actionOnSecondTest decides: false hides the object although the first flag is on, true shows
  // it although disableMeOnThisTest is set.
  const Flags cases[] = {
      {true, false, false, false, false, true}, {false, false, false, false, false, false},
      {true, false, false, false, true, false}, {false, true, false, true, false, true},
      {true, true, true, false, false, false},  {true, false, true, false, false, false},
      {false, false, true, true, true, true},
  };
  for (const Flags& c : cases) {
    // The check keeps pointers to these locals, so Clear has to destroy it before the pass ends
    // and they go out of scope.
    core::BoolValue first("First");
    core::BoolValue second("Second");
    core::BoolValue third("Third");
    first.SetMyValue(c.first);
    second.SetMyValue(c.second);
    third.SetMyValue(c.third);
    auto& check = Make("Switched").Add<CheckMyAbTest>();
    check.abTest = &first;
    check.secondTest = &second;
    check.thirdTest = &third;
    check.actionOnSecondTest = c.actionOnSecondTest;
    check.disableMeOnThisTest = c.disableMeOnThisTest;
    check.OnAbSetup();
    EXPECT_EQ(check.object().activeSelf(), c.active)
        << c.first << c.second << c.third << " action " << c.actionOnSecondTest << " disable "
        << c.disableMeOnThisTest;
    Clear();
  }
}

TEST_F(Variants, APassedTestActivatesItsObjectsAndAFailedOneLeavesThem) {
  core::BoolValue flag("Flag");
  // The same test object fails and later passes once the flag has changed, so it must read the
  // flag at each check and not keep the value it was built with.
  const core::ABTest test{{flag, true, false}};
  auto& checker = NewObject("Checker").Add<ABTestChecker>();
  checker.test = &test;
  checker.objectsToActivate = {NewObject("Shown").SetActive(false)};
  checker.CheckMyTest();
  EXPECT_FALSE(checker.objectsToActivate[0]->activeSelf());
  flag.SetMyValue(true);
  checker.CheckMyTest();
  EXPECT_TRUE(checker.objectsToActivate[0]->activeSelf());
}

}  // namespace
}  // namespace dorvent::bonus
