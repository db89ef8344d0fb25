/*
 * Runs the finish video step, from the offer to the payment. OnShow starts a routine that reads
 * the sliding pointer on each frame and publishes the multiplied amount. A claim stops that
 * routine first and then asks for the video, whose callback pays the frozen amount and ends the
 * step.
 */
#include "screens/multipliers/claim_finish_rv.h"

#include "core/device/haptic_controller.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "screens/multipliers/multiplier_slider.h"

namespace dorvent::screens {
namespace {

constexpr std::size_t kBestZone = 2;

}  // namespace

void ClaimFinishRV::OnStart() {
  _isActive = FeatureManager::Config().FinishRV.IsEnabled();
  if (!_isActive) object().SetActive(false);
}

void ClaimFinishRV::StartValueUpdate() {
  // A score of exactly baseScoreUpperLimit still gets the offer. Since _isActive starts as false,
  // OnStart has to run before this, or the step ends at once.
  _isActive = _isActive && inGameScore.Value <= baseScoreUpperLimit;
  // A finish without a multiplier (the tap-tap hand) leaves nothing to multiply: a video for
  // "CLAIM 0" would be a video for nothing.
  if (!_isActive || extraScore.Value <= 0) return endScreenFeature->DoHide();

  object().SetActive(true);
  panel->SetActive(true);
  originalContinue->SetActive(false);
  valueUpdate_ = StartRoutine(UpdateValue());
  CallAfter(continueDelay, [this] { continueButton->SetActive(true); });
  CallAfter(0, [this] {
    if (valueUpdate_.running()) object().GetComponent<MultiplierSlider>()->StartSlider();
  });
}

void ClaimFinishRV::Claim() {
  if (awaitingVideo_) return;
  onRVClaim.Invoke();
  // The amount is computed from extraScore, which the reward overwrites, so the routine must not
  // run on and multiply the paid amount again.
  Cancel();
  awaitingVideo_ = Corvane::IsRewardedVideoAvailable();
  disabledOverlay->SetActive(!awaitingVideo_);
  if (!awaitingVideo_) return core::RequestSound("denied");
  Corvane::ShowRewardedVideo(this, &ClaimFinishRV::RewardCallback, "Finish RV Multiplier");
}

void ClaimFinishRV::RewardCallback(bool success) {
  awaitingVideo_ = false;
  if (!success) return;
  // Both scores are replaced, not added to: 120 with a multiplier of 3 leaves 360 in each.
  extraScore.SetMyValue(claimValue.Value);
  inGameScore.SetMyValue(claimValue.Value);
  onRVComplete.Invoke();
  endScreenFeature->DoHide();
}

Routine ClaimFinishRV::UpdateValue() {
  for (;;) {
    ReadPointer();
    claimValue.SetMyValue(SafeMultiply(extraScore.Value, multiplierValue.Value));
    co_await NextFrame();
  }
}

void ClaimFinishRV::ReadPointer() {
  // The zone is the number of dividers at or left of the pointer, so with dividers at -100, 0 and
  // 100 a pointer at 0 is in zone 2.
  std::size_t zone = 0;
  while (zone < dividers.size() && slider->position().x >= dividers[zone]->position().x) {
    ++zone;
  }
  multiplierValue.SetMyValue(multipliers.at(zone));
  if (zone == dividers.size()) return;

  const bool wasInBestZone = std::exchange(_triggeredHaptics, zone == kBestZone);
  const auto haptics = core::HapticController::Instance();
  if (_triggeredHaptics && !wasInBestZone && haptics) haptics->DoHapticLight();
}

void EndScreenFeatureFinishRV::OnShow() {
  object().GetComponent<ClaimFinishRV>()->StartValueUpdate();
}

void EndScreenFeatureFinishRV::OnContinue() {
  // Until continueDelay has passed, a continue leaves the offer up.
  if (object().GetComponent<ClaimFinishRV>()->IsContinueActive()) object().SetActive(false);
}

}  // namespace dorvent::screens
