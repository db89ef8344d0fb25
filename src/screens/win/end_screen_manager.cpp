/*
 * Runs the win screen's features as one coroutine that waits for each step's Show before taking
 * the next. The end of an interstitial starts it, provided a win was flagged beforehand. A click
 * on the continue button is remembered and passed to the current step, and the button is offered
 * again after each step. Once the steps are over, the remembered button's own flow follows, or
 * onChainWaiting is raised if nothing was clicked.
 */
#include "screens/win/end_screen_manager.h"

#include <utility>

#include "core/features/feature_manager.h"
#include "engine/animation/object_tweens.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::screens {
namespace {

constexpr float kPopInDelay = 1.0f;
constexpr float kPopInSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

bool EndScreenManager::IsButtonFixActive() {
  const auto& config = FeatureManager::Config();
  return config.CommunityEvents.IsEnabled() || config.CommunityEventsV1_1.IsEnabled() ||
         config.TapTapMiniGame.IsEnabled() || config.ReviveMakeover.IsEnabled() ||
         config.FollowerSystem.IsEnabled() || core::IsUIMakeoverActive() ||
         config.AvatarV2.IsEnabled() || config.ItemCollection.IsEnabled();
}

Object& EndScreenManager::CurrentMainContinueButton() const {
  return core::IsUIMakeoverActive() ? *uiMakeoverMainContinueButton : *mainContinueButton;
}

void EndScreenManager::ContinueFromStep() {
  if (FeatureListExhausted()) return;
  if (const auto flow = CurrentMainContinueButton().GetComponent<ContinueButton>()) flow->OnClick();
}

void EndScreenManager::CALLBACK_OnInterstitialComplete() {
  // The exchange comes first, so the win is used up even when replaced blocks the chain, and a
  // second interstitial cannot start the chain again for the same win.
  if (!std::exchange(gameSuccess, false) || replaced) return;
  OfferContinueButton();
  onChainStarted.Invoke();
  StartRoutine(EndScreenFlow());
}

Routine EndScreenManager::EndScreenFlow() {
  exhausted_ = false;
  // Iterates over a copy, because features may be changed while the coroutine is suspended in a
  // step. A feature added after the start is not shown in this run.
  for (const Handle<EndScreenFeature>& feature : std::vector(features)) {
    if (!feature) continue;
    currentShowFeature = feature;
    co_await feature->Show();
    OfferContinueButton();
  }
  exhausted_ = true;

  if (!_continueButton) {
    onChainWaiting.Invoke();
    co_return;
  }
  // The button was offered again after the last step, and is withdrawn here because no further
  // click is needed.
  SetContinueButtonActive(false);
  _continueButton->ContinueGameFlow();
}

void EndScreenManager::OnContinueClicked(ContinueButton& continueButton) {
  _continueButton = continueButton;
  if (!currentShowFeature) {
    LogError("continue clicked but there is no current shown feature");
    return;
  }
  if (IsButtonFixActive()) ScaleContinueButton(0, kShrinkSeconds, Ease::OutQuad);
  currentShowFeature->OnContinue();
}

bool EndScreenManager::TryBeginContinueFlow() {
  // Without this, a delayed pop-in could still bring the button up while the level is being left.
  popIn_.Kill();
  return !std::exchange(continued_, true);
}

std::vector<Handle<Object>> EndScreenManager::ContinueButtonParts() const {
  if (!core::IsUIMakeoverActive()) return {mainContinueButton};
  return {uiMakeoverMainContinueButton, uiMakeoverMainContinueButtonText};
}

void EndScreenManager::OfferContinueButton() {
  if (IsButtonFixActive()) {
    for (const Handle<Object>& part : ContinueButtonParts()) {
      // A shrink from the last click may still be running, and would go on changing the scale set
      // on the next line.
      KillTweens(part);
      part->SetLocalScale(0);
    }
    // Two offers within the delay give a single pop, one second after the later offer.
    popIn_.Kill();
    popIn_ = DelayedCall(this, kPopInDelay,
                         [this] { ScaleContinueButton(1, kPopInSeconds, Ease::OutBack); });
  }
  // With the fix active, the button is active from here on but has no size until the pop-in.
  SetContinueButtonActive(true);
}

void EndScreenManager::SetContinueButtonActive(bool active) {
  for (const Handle<Object>& part : ContinueButtonParts()) {
    part->SetActive(active);
  }
}

void EndScreenManager::ScaleContinueButton(float scale, float seconds, Ease ease) {
  for (const Handle<Object>& part : ContinueButtonParts()) {
    KillTweens(part);
    TweenScale(*part, scale, seconds).SetEase(ease);
  }
}

}  // namespace dorvent::screens
