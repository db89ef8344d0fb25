/*
 * Puts the video step, if its feature is on, and the finish meter on the current win screen, and
 * leaves at most one closing offer for later. Among the closing offers the first one switched on
 * wins: gamified bar, needle meter, double cash.
 */
#include "screens/multipliers/build_multipliers.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "engine/scene/template.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"

namespace dorvent::screens {
namespace {

void BuildClosingOffer(WinScreen& screen) {
  if (Remote().GamifiedRewardConfig.Enabled) {
    BuildGamifiedBar(screen);
  } else if (Values().useMeterRW.Value) {
    BuildNeedleMeter(screen);
  } else if (Values().useBaseEndMoneyMultiplier.Value) {
    BuildDoubleCash(screen);
  }
}

}  // namespace

void BuildMultipliers(GameScene& /*scene*/) {
  WinScreen& screen = WinScreen::Current();
  if (FeatureManager::Config().FinishRV.IsEnabled()) BuildFinishVideo(screen);
  BuildFinishMeter(screen);
  // The closing offer's switches are read once onChainWaiting fires, not while the steps are
  // built.
  Require<EndScreenManager>().onChainWaiting.Add(
      screen, [&screen] { Assemble([&screen] { BuildClosingOffer(screen); }); });
}

}  // namespace dorvent::screens
