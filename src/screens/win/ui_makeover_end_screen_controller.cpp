/*
 * Adds a mission's reward at the win, and chains the coin flight, the count and the closing of the
 * screen into one promise.
 */
#include "screens/win/ui_makeover_end_screen_controller.h"

#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "screens/win/coin_effect_handler.h"
#include "services/progression_services.h"
#include "services/shop_services.h"

namespace dorvent::screens {
namespace {

constexpr int kFlyingCoins = 10;
/// The count, and a moment to read the new balance.
constexpr float kCountSeconds = core::CountStyle().seconds + 0.2f;

}  // namespace

void UIMakeoverEndScreenController::OnWinScreen() {
  const auto mission = Find<services::SingularMissionService>();
  if (!core::IsUIMakeoverActive() || !mission || !mission->IsActive()) return;
  Require<services::SingularMissionWinScreenService>(Inactive::Include).AddReward();
}

Promise UIMakeoverEndScreenController::PlayCoinsAnimationWinScreenUIMakeover(bool raiseEvent) {
  // Copies of the promise share one outcome, so resolving the captured copy releases the Then at
  // the end.
  const Promise counted;
  Require<services::CoinFlightService>()
      .Play(kFlyingCoins, winScreenCoinTransform->position(), true)
      .Then(this, [this, counted] {
        // Raised once the coins have flown, so that the counter does not run ahead of them; the
        // timer then leaves time for the count.
        Events().OnCoinCollectionStarted.RaiseEmpty();
        CallAfter(kCountSeconds, [counted] { counted.Resolve(); });
      });
  // The caller gets the promise that follows Close, so its own continuation runs after the closing
  // has been asked for.
  return counted.Then([raiseEvent] { CoinEffectHandler::Instance()->Close(raiseEvent); });
}

}  // namespace dorvent::screens
