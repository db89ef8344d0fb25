/*
 * Counts down in a routine that lowers the shared multiplier frame by frame, until the time runs
 * out or DoubleChoosen raises its flag, which leaves the multiplier at its last value.
 */
#include "screens/multipliers/count_down_double_cash.h"

#include "engine/ui/text.h"
#include "screens/adverts/check_add_availability.h"

namespace dorvent::screens {
namespace {

constexpr float kLeastMultiplier = 2;

}  // namespace

void CountDownDoubleCash::DoubleChoosen() {
  stopCounter = true;
  object().SetActive(false);
}

Routine CountDownDoubleCash::CountDown() {
  if (!CheckAddAvailability::_aInstance()->IsRewardedVideoAvailable()) {
    object().SetActive(false);
    co_return;
  }
  for (float counter = countDownLength; counter >= 0 && !stopCounter;) {
    // The time stands still while an interstitial is requested.
    if (!interstitialPlayrequested.Value) counter -= Time::Delta();
    // The last pass can take the counter below zero, hence the clamp.
    const float left = Clamp01(counter / countDownLength);
    // With the defaults, 3.5 seconds left give a share of 0.5, and 3.5 is cut to 3.
    multipler.SetMyValue(
        TruncateToInt(Lerp(kLeastMultiplier, static_cast<float>(maxMultiplier), left)));
    multipler_text->SetText(fmt::format("{}X", multipler.Value));
    onTick.Invoke(left);
    co_await NextFrame();
  }
}

}  // namespace dorvent::screens
