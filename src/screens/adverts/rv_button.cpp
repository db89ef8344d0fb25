/*
 * Runs a rewarded-video button as a small state machine. A click tries to show an advert at once;
 * if there is none, a spinner turns while Retry tries again at intervals, and an error plate
 * follows the last failure. The status is what ignores further clicks and stops the spinner.
 * BecomeIdle is the common way back, whether the advert finished, the retries ran out or the
 * screen closed.
 */
#include "screens/adverts/rv_button.h"

#include "core/activation/lifetime_relays.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/animation/tween.h"
#include "engine/ui/kit.h"

namespace dorvent::screens {
namespace {

using corvane::Corvane;

constexpr float kSpinnerSpeed = -400;

void BuildSpinner(Object& root) {
  ui::RectOf(root);
  ui::Box(root, "Disc", ui::kInk, ui::kRound).Sized({130, 130});
  ui::Ring(root, "Arc", kWhite).Sized({96, 96}).Value(0.7f);
}

void BuildErrorPlate(Object& root) {
  ui::RectOf(root).Stretch();
  const auto plate = ui::Box(root, "Plate", ui::kRed, 48).Stretched();
  ui::Label(plate, "Label", Localized("adverts.no_video"), 56).Stretched({30, 0}).OnColor();
}

}  // namespace

void RVButton::OnClick() {
  if (status_ != RVButtonStatusEnum::Idle) return;
  SetEnabled(false);
  // The first try does not downgrade: unless interstitials always replace videos, one may step in
  // only after a wait.
  if (TryShow(false)) return;

  // Built on the first failure and then kept; BecomeIdle only hides it.
  if (!_buttonLoadingRV) {
    _buttonLoadingRV = Instantiate(LoadingImagePrefab, &button->object());
    ui::RectOf(_buttonLoadingRV->SetLocalScale(loadingImageScale))
        .SetAnchoredPosition(loadingImageAchor);
  }
  _buttonLoadingRV->SetActive(true);
  // Retry must start first, because it sets RVLoading, the state that keeps TurnSpinner's loop
  // going.
  StartRoutine(Retry());
  StartRoutine(TurnSpinner());
}

void RVButton::OnStart() {
  button->onClick.Add(this, &RVButton::OnClick);
  // Closing the screen ends the retries, which must not leave the button dead when it opens again.
  object().Add<core::OnEnableDisableAction>().OnDisableAction.Add(this, [this] {
    // While an advert is showing, the reset is left to OnRVCompleted.
    if (status_ != RVButtonStatusEnum::RVShowing) BecomeIdle();
  });
}

void RVButton::Update() {
  // The shown event is sent once, after the countdown has run out.
  if (_RVButtonShownEventSent) return;
  _RVShownConfirmCountdown -= Time::Delta();
  if (_RVShownConfirmCountdown >= 0) return;
  _RVButtonShownEventSent = true;
  Corvane::OnRewardedVideoButtonShown(rvType);
}

bool RVButton::TryShow(bool mayDowngrade) {
  if (!fsAlwaysReplacesRV && Corvane::IsRewardedVideoAvailable()) {
    Corvane::ShowRewardedVideo(this, &RVButton::OnRVCompleted, rvType);
  } else if ((fsAlwaysReplacesRV || mayDowngrade) && Corvane::IsInterstitialAvailable()) {
    const char* prefix = fsAlwaysReplacesRV ? "FS_AlwaysReplaces_" : "FS_Downgrade_";
    // An interstitial has no result to report, so its end counts as success. The prefix records
    // why it ran: placement "Shop" becomes "FS_Downgrade_Shop".
    Corvane::ShowInterstitial(this, [this] { OnRVCompleted(true); }, true, prefix + rvType);
  } else {
    return false;
  }
  status_ = RVButtonStatusEnum::RVShowing;
  return true;
}

Routine RVButton::Retry() {
  status_ = RVButtonStatusEnum::RVLoading;
  // Each try comes after its delay, so three tries two seconds apart take six seconds to fail.
  // With none configured, the error shows at once.
  for (int _currentReattempt = 0; _currentReattempt < reattemptNb; ++_currentReattempt) {
    co_await Seconds(reattemptDelay);
    if (TryShow(canDowngradeToFs)) co_return;
  }
  status_ = RVButtonStatusEnum::RVError;
  errorFeedback_ = Instantiate(NetworkErrorPrefab, &button->object());
  core::RequestSound("denied");
  co_await Seconds(errorStateDuration);
  BecomeIdle();
}

Routine RVButton::TurnSpinner() {
  while (status_ == RVButtonStatusEnum::RVLoading) {
    const Quat turn = Euler(0, 0, Time::Delta() * loadingImageRotationSpeed);
    _buttonLoadingRV->SetLocalRotation(_buttonLoadingRV->localRotation() * turn);
    co_await NextFrame();
  }
}

void RVButton::OnRVCompleted(bool success) {
  // Idle comes before the callback, so the handler finds a button that can be used again.
  BecomeIdle();
  onRVCompleteCallBack.Invoke(success);
}

void RVButton::BecomeIdle() {
  if (errorFeedback_) errorFeedback_->Destroy();
  if (_buttonLoadingRV) _buttonLoadingRV->SetActive(false);
  status_ = RVButtonStatusEnum::Idle;
  SetEnabled(true);
}

RVButton& AddRVButton(const ui::ButtonWidget& button, std::string placement) {
  auto& rvButton = button.Add<RVButton>();
  rvButton.button = button;
  rvButton.rvType = std::move(placement);
  rvButton.LoadingImagePrefab = {"Spinner", BuildSpinner};
  rvButton.NetworkErrorPrefab = {"NetworkError", BuildErrorPlate};
  rvButton.loadingImageRotationSpeed = kSpinnerSpeed;
  return rvButton;
}

// True means that the caller should stop, as there is no video.
bool RefuseIfNoVideo(Object& button, float seconds) {
  if (Corvane::IsRewardedVideoAvailable()) return false;
  core::RequestSound("denied");
  // Repeated refusals play the sound again but neither stack plates nor extend the one on show.
  if (button.FindChild("NoVideo")) return true;
  Object& plate = button.AddChild("NoVideo");
  BuildErrorPlate(plate);
  DelayedCall(plate, seconds, [&plate] { plate.Destroy(); });
  return true;
}

}  // namespace dorvent::screens
