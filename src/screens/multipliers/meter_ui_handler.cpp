/*
 * Switches between the video button and the continue button by whether a video is available; a
 * failed A/B test makes OnSuccess leave everything as it is.
 */
#include "screens/multipliers/meter_ui_handler.h"

#include "core/features/game_ab_tests.h"
#include "screens/adverts/check_add_availability.h"

namespace dorvent::screens {

void MeterUIHandler::OnSuccess() {
  core::ABTest& myTest = core::ABTests().UseMeterRW;
  if (!myTest.CheckABTestPass()) return;
  for (const Handle<Object>& hidden : toDisable) {
    hidden->SetActive(false);
  }
  const bool available = CheckAddAvailability::_aInstance()->IsRewardedVideoAvailable();
  if (!available) rwButton->SetActive(false);
  continueButton->SetActive(!available);
}

void MeterUIHandler::ONSuccessDelayed() {
  const bool available = CheckAddAvailability::_aInstance()->IsRewardedVideoAvailable();
  // Availability is asked again, so a video that has arrived since OnSuccess brings its button
  // back.
  rwButton->SetActive(available);
  continueButton->SetActive(!available);
}

}  // namespace dorvent::screens
