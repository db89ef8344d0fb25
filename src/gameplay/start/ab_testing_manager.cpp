/*
 * Feeds the remote settings into the A/B tests on creation, then serves as a start-up step that
 * saves and reports the set-up as done. The connectivity probe is separate and changes nothing but
 * the log.
 */
#include "gameplay/start/ab_testing_manager.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/game_ab_tests.h"
#include "core/save/data_center.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "corvane/ostrel_settings.h"
#include "engine/scene/device.h"

namespace dorvent::gameplay {

void ABTestingManager::OnInitialized(Action callback) {
  Require<core::DataCenter>().SaveUsingSaveDataHolder();
  // Whatever the callback runs directly has finished before ONAbSetupDone is raised.
  callback();
  Events().ONAbSetupDone.RaiseEmpty();
}

void ABTestingManager::OnCreate() {
  // With the debug panel in use the tests keep the values they have, so the remote flags do not
  // overwrite them.
  if (Values().useDebugPannel.Value) return;
  const core::RemoteConfigSettings& remote = Remote().RemoteSettings;
  core::GameABTests& tests = core::ABTests();
  tests.UseBonusLevel.RemoteActivation(remote.useBonusLevel);
  // Of the finishes that are on, the last wins.
  tests.UseBaseEnd.RemoteActivation(remote.useBaseEnd);
  tests.UseArcheryTargetEnd.RemoteActivation(remote.useArcheryTargetEnd);
  tests.UseTriviaTargetEnd.RemoteActivation(remote.useTriviaTargetEnd);
  tests.UseBaseEndMoneyMultiplier.RemoteActivation(remote.useBaseEndMoneyMultiplier);
  tests.UseSpinWheelEnd.RemoteActivation(remote.useSpinnWheelEnd);
  tests.UseFSOnRestart.RemoteActivation(remote.useFSOnRestart);
  tests.UseCutPercentageProgressionUnlock.RemoteActivation(remote.useCutProgression);
  tests.UseCoins.RemoteActivation(remote.useCoins);
  tests.UseCutMultiplier.RemoteActivation(remote.useCutMultiplier);
  tests.UseMap.RemoteActivation(remote.useMap);
  tests.UseMeterRW.RemoteActivation(remote.useMeterRw);
  // From here on the tests are switched on whatever the remote settings say.
  tests.UseShop.RemoteActivation(true);
  tests.UseVerticalityABTest.RemoteActivation(true);
  tests.UseZonning.RemoteActivation(true);
  tests.UseExtraLifeRW.RemoteActivation(true);
}

Routine ABTestingManager::Probe() {
  const auto reply = TheDevice().network().Get(Corvane::Settings().connectivityProbeUrl);
  // The lambda holds its own copy of the reply handle while the routine waits.
  co_await Until([reply] { return reply->done; });
  if (reply->error.empty()) {
    Log("Success");
    Log("Internet Available!");
  } else {
    Log("Error");
    Log("Internet Not Available");
  }
}

}  // namespace dorvent::gameplay
