/*
 * Runs a timed offer that ends in one of two ways: SecondChanceTaken asks for the video, while
 * Decline fails the level after a refusal, a timeout or a missing video.
 */
#include "screens/lose/extra_life_handler.h"

#include <utility>

#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "engine/ui/image.h"
#include "screens/adverts/check_add_availability.h"

namespace dorvent::screens {

void ExtraLifeHandler::SecondChanceTaken() {
  // Keeps the countdown from reaching Decline after the video was asked for.
  StopAllRoutines();
  OnRewardedVideoClicked.RaiseEmpty();
  object().SetActive(false);
}

void ExtraLifeHandler::Decline() {
  OnGameFailed.RaiseEmpty();
  OnExtraLifeDeclined.RaiseEmpty();
  object().SetActive(false);
}

void ExtraLifeHandler::StopRoutine() {
  if (FeatureManager::Config().MiniGameBugFix.IsEnabled()) StopAllRoutines();
}

Routine ExtraLifeHandler::CountDown() {
  // With the switch off nothing would answer the video button.
  const bool offered = Values().useRewardVideo.Value &&
                       CheckAddAvailability::_aInstance()->IsRewardedVideoAvailable();
  int announced = 0;
  // Without an offer the loop is skipped and Decline follows at once.
  for (float counter = 0; offered && counter < decisionLimit; counter += Time::Delta()) {
    countDownimg->fillAmount = 1 - counter / decisionLimit;
    // Rounds up, so 4.2 seconds left counts as 5; announced starts at 0, so the first 5 is
    // reported too.
    const int left = CeilToInt(decisionLimit - counter);
    if (std::exchange(announced, left) != left) onSecondsLeft.Invoke(left);
    co_await NextFrame();
  }
  Decline();
}

}  // namespace dorvent::screens
