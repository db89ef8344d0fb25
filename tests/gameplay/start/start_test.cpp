/*
 * Drives the opening of a level by simulated time, taps and raised events, then reads the outcome
 * from the shared Values() and Events(). Two small components play outside services: they
 * implement the service interfaces and record what the game hands them, so a test can fire a
 * callback itself. Remote settings are written before the scene or manager that reads them is
 * created. Some tests assemble the start and the game manager together, others add one component
 * to an empty object.
 */
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "gameplay/start/build_start.h"
#include "gameplay/start/game_manager.h"
#include "gameplay/start/pre_start_canvas_handler.h"
#include "services/liveops_services.h"
#include "services/screen_services.h"
#include "support/engine_test.h"

namespace dorvent::gameplay {
namespace {

// Keeps the callbacks without running them, so the test decides when the connection is approved,
// lost or regained.
struct OfflineGuard final : Component, services::FlightModeService {
  Action start, disconnect, reconnect;

  void TryStartGame(Action onStart) override { start = std::move(onStart); }
  void RegisterToInGameDisconnection(Action onDisconnected, Action onReconnected) override {
    disconnect = std::move(onDisconnected);
    reconnect = std::move(onReconnected);
  }
  // Clearing both lets a test see that the game has unregistered, as an empty Action reads as
  // false.
  void UnregisterFromInGameDisconnection() override { disconnect = reconnect = nullptr; }
};

struct Pickups final : Component, services::PickupEventsService {
  bool on = false;

  void SetFeatureEnabled(bool isEnabled) override { on = isEnabled; }
  Promise OnEnterMainMenu(Action) override { return {}; }
  Promise OnExitMainMenu(Action) override { return {}; }
  Promise RequestNotificationAccess() override { return {}; }
  bool IsChooseRewardScreenShowing() const override { return false; }
};

class Start : public test::EngineTest {
 protected:
  static void BuildScene() {
    Assemble([] {
      GameScene scene;
      BuildStart(scene);
      BuildGameManager(scene);
    });
  }

  // Taps a fixed point of the screen without looking up the menu, so it can be repeated after the
  // menu is gone.
  void TapMenu() { Tap({200, 400}); }
  static bool started() { return Values().gameStarted.Value; }
};

TEST_F(Start, AnEarlyTapIsIgnoredAndALaterOneStartsTheLevelOnce) {
  Shared<core::RemoteConfiguration>().S5Config.IsReviveMakeoverEnabled =
      true;  // Also waits for the curtain.
  BuildScene();
  int starts = 0;
  Events().OnLevelStart.OnRaiseEmpty.Add([&] { ++starts; });
  RunSeconds(0.4);
  TapMenu();
  EXPECT_FALSE(started());
  // Brings the wait to 0.5 seconds: a tap at 0.4 is ignored and one at 0.5 counts.
  RunSeconds(0.1);
  TapMenu();
  TapMenu();
  EXPECT_TRUE(started());
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(FindObject("Menu"));
}

TEST_F(Start, TheOfflineGuardHoldsTheStartBackAndFreezesPlay) {
  auto& guard = NewObject("Guard").Add<OfflineGuard>();
  BuildScene();
  // Well past the delay for early taps, so it is the guard that holds this tap back.
  RunSeconds(1);
  TapMenu();
  EXPECT_FALSE(started());
  guard.start();
  EXPECT_TRUE(started());

  // A scale other than 1 shows that reconnecting restores the earlier speed and does not merely
  // reset it.
  Time::SetScale(0.5f);
  guard.disconnect();
  EXPECT_EQ(Time::Scale(), 0);
  guard.reconnect();
  EXPECT_EQ(Time::Scale(), 0.5f);

  Require<GameManager>().object().DestroyNow();
  EXPECT_FALSE(guard.disconnect) << "the guard outlives the scene";
  EXPECT_FALSE(started());
}

TEST_F(Start, ThePreStartStepCallsBackOnceWhetherReadyComesEarlyLateOrTwice) {
  // If ready comes first, OnInitialized calls back at once; otherwise the first
  // InitializedAndReady does.
  for (const bool early : {true, false}) {
    auto& step = NewObject("PreStart").Add<PreStartCanvasHandler>();
    int calls = 0;
    if (early) step.InitializedAndReady();
    step.OnInitialized([&] { ++calls; });
    EXPECT_EQ(calls, early ? 1 : 0);
    step.InitializedAndReady();
    step.InitializedAndReady();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(Start, AWinInTheBonusWorldIsRecordedAndLeavesTheLevelNumber) {
  Shared<core::RemoteConfiguration>().RemoteSettings.useBonusLevel = true;
  BuildScene();
  Events().OnGameSuccess.RaiseEmpty();
  Values().bonusLevelActive.Value = true;
  Events().OnGameSuccess.RaiseEmpty();
  EXPECT_EQ(Values().playerLevel.Value, 1);
  EXPECT_EQ(Values().currentBonusLevel.Value, 1);
}

TEST_F(Start, TheSecondPickupEventsWaitForTheirSessionAndGiveWayToTheItemCollection) {
  const auto& pickups = NewObject("Pickups").Add<Pickups>();
  // Reads the switch with no frame in between, so a manager has to set it while being added. The
  // expected results alternate, so a manager that left the switch alone would fail.
  const auto enabled = [&] {
    NewObject("GameManager").Add<GameManager>();
    return pickups.on;
  };
  core::RemoteConfigSettings& settings = Shared<core::RemoteConfiguration>().RemoteSettings;
  settings.usePickupEvents = true;
  EXPECT_TRUE(enabled());
  settings.usePickupEventsV2 = true;
  settings.pickupEventsV2MinimumSessionCount = 1;
  EXPECT_FALSE(enabled());
  settings.pickupEventsV2MinimumSessionCount = 0;
  EXPECT_TRUE(enabled());
  Shared<core::RemoteConfiguration>().S7Config.IsItemCollectionEnabled = true;
  EXPECT_FALSE(enabled());
}

}  // namespace
}  // namespace dorvent::gameplay
