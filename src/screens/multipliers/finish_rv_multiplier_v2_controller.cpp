/*
 * Drives the finish meter from its entrance to its exit. While the pointer swings, a routine finds
 * the zone under it on each frame and shows the matching reward. A request for a video halts the
 * swing; a failed video starts it again, and a watched one pays and lets the step close. The flags
 * _isActive, _isMoving and hiding_ decide which calls still have an effect.
 */
#include "screens/multipliers/finish_rv_multiplier_v2_controller.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/multipliers/finish_rv_multiplier_pointer_mover.h"

namespace dorvent::screens {
namespace {

constexpr float kCurrentZoneScale = 1.1f;
constexpr float kAutomaticContinueDelay = 2;
constexpr int kBaseCoinCount = 15;
constexpr int kCoinsPerMultiplier = 3;

ui::Words TakeLabel(int coins) {
  if (Corvane::IsChinaApp()) return ui::WithCoin(fmt::format("获取 ${0}", coins));
  // The label is looked up whenever this function is called, not fixed here.
  return ui::Words([label = Localized("获取 ${0}", ui::WithThousands(coins))] {
    return ui::WithCoin(label.text());
  });
}

}  // namespace

void FinishRVMultiplierV2Controller::OnCreate() {
  canvas->SetEnabled(false);
  _pointerMover = object().GetComponent<FinishRVMultiplierPointerMover>();
  _playButtonScale = claimButton->object().localScale().x;
  claimButton->object().SetLocalScale(0);
  continueButton->object().SetLocalScale(0);
}

void FinishRVMultiplierV2Controller::OnStart() {
  if (!FeatureManager::Config().FinishRVMultiplierV2.IsEnabled()) return endScreenFeature->DoHide();
  _isActive = true;
  claimButton->onClick.Add(this, &FinishRVMultiplierV2Controller::RequestVideo);
}

void FinishRVMultiplierV2Controller::DisplayUI() {
  if (!_isActive) return;
  // Without an extra score the level's own score becomes the base, and Reward() multiplies that.
  if (extraScore.Value == 0) extraScore.SetMyValue(inGameScore.Value);
  canvas->SetEnabled(true);
  StartSlider();
  TweenScale(*content, 1, uiScaleDuration).SetEase(Ease::OutBack);
  continueText->SetText(TakeLabel(extraScore.Value));
  _glowRewardDisplay->SetActive(true);

  const bool available = Corvane::IsRewardedVideoAvailable();
  TweenScale(available ? claimButton->object() : *disabledButton, _playButtonScale,
             buttonScaleDuration)
      .SetEase(Ease::OutBack);
  // Without a video there is nothing to wait for, so the way on appears at once.
  TweenScale(continueButton->object(), 1, buttonScaleDuration)
      .SetEase(Ease::OutBack)
      .SetDelay(available ? continueButtonDelay : 0);
  OnDisplay.Invoke();
}

void FinishRVMultiplierV2Controller::HideUI(Action callback) {
  if (!_isActive) return callback();
  // The flag is never lowered again. Later calls are dropped along with their callbacks, so the
  // step is not ended twice.
  if (std::exchange(hiding_, true)) return;
  coinAnimCanvas->SetEnabled(false);
  StopSlider();
  claimButton->SetEnabled(false);
  continueButton->SetEnabled(false);
  continueButton->object().SetParent(&object());
  _glowRewardDisplay->SetActive(false);
  // An entrance that is still growing the content would work against the closing tween.
  KillTweens(content);
  TweenScale(*content, Axis::X, 0, uiScaleDuration).OnComplete([this, callback] {
    canvas->SetEnabled(false);
    callback();
  });
}

void FinishRVMultiplierV2Controller::RequestVideo() {
  // The pointer rests from the request until a failed video restarts it, so more taps in between
  // ask for nothing.
  if (!_isMoving) return;
  if (!Corvane::IsRewardedVideoAvailable()) return ShowNoVideo();
  Corvane::ShowRewardedVideo(this, &FinishRVMultiplierV2Controller::Claim);
  StopSlider();
}

void FinishRVMultiplierV2Controller::ShowNoVideo() {
  // The video went away after the screen came up: the button says so instead of doing nothing.
  claimButton->SetEnabled(false);
  KillTweens(claimButton->object());
  claimButton->object().SetLocalScale(0);
  TweenScale(*disabledButton, _playButtonScale, buttonScaleDuration).SetEase(Ease::OutBack);
  core::RequestSound("denied");
}

void FinishRVMultiplierV2Controller::Claim(bool success) {
  // The swing begins again from the start of the arc, not from where it stopped.
  if (!success) return StartSlider();
  claimButton->SetEnabled(false);
  KillTweens(claimButton->object());
  TweenScale(claimButton->object(), 0, buttonScaleDuration);
  CalculateReward();
  claimEffects.at(_rewardMultiplierIndex)->SetActive(true);
  core::RequestSound("multiplier");
  CoinAnimation();

  // Reward() multiplies extraScore, so it is taken once, before the scores change. With 100 coins
  // and a multiplier of 3 it is 300; asked again after the assignments, it would be 900.
  const int reward = Reward();
  inGameScore.SetMyValue(reward);
  extraScore.SetMyValue(reward);
  continueText->SetText(TakeLabel(reward));
  CallAfter(kAutomaticContinueDelay, [this] { OnContinueButton(); });
}

void FinishRVMultiplierV2Controller::OnContinueButton() {
  continueButton->Click();
}

void FinishRVMultiplierV2Controller::UpdateCurrentScore(float value) {
  inGameScore.SetMyValue(TruncateToInt(value));
  extraScore.SetMyValue(TruncateToInt(value));
}

void FinishRVMultiplierV2Controller::StartSlider() {
  // A video that fails while the screen is closing must not set the pointer moving.
  if (hiding_) return;
  _isMoving = true;
  // A routine told to stop ends only on its next frame. Raising _isMoving before then would keep
  // it alive beside the new one.
  swing_.Stop();
  swing_ = StartRoutine(Swing());
}

void FinishRVMultiplierV2Controller::StopSlider() {
  _isMoving = false;
}

Routine FinishRVMultiplierV2Controller::Swing() {
  for (float elapsed = 0; _isMoving; elapsed += Time::Delta()) {
    // A loop of no length leaves the pointer at its start.
    _pointerMover->Move(Repeat(elapsed / Remote().FinishRVMultiplierV2Config.LoopDuration, 1));
    CalculateReward();
    ScaleUpReward();
    UpdateRewardText();
    co_await NextFrame();
  }
}

// Takes the first marker that lies strictly right of the tip, so the markers must run from left to
// right. With markers at -100, 100 and 300, a tip at 100 is in zone 2. At or beyond the last
// marker the previous zone stays.
void FinishRVMultiplierV2Controller::CalculateReward() {
  const float x = _pointerMover->GetPointerPosition().x;
  for (std::size_t zone = 0; zone < rewardMarkers.size(); ++zone) {
    if (rewardMarkers[zone]->anchoredPosition().x <= x) continue;
    _rewardMultiplierIndex = static_cast<int>(zone);
    _rewardMultiplier = rewardMultipliers[zone];
    return;
  }
}

void FinishRVMultiplierV2Controller::ScaleUpReward() {
  // A zone needs an entry in each of the parallel lists; at() throws if the holders are too few.
  const Handle<Object>& current = rewardMultiplierHolders.at(_rewardMultiplierIndex);
  for (const Handle<Object>& holder : rewardMultiplierHolders) {
    holder->SetLocalScale(holder == current ? kCurrentZoneScale : 1);
  }
  current->SetAsLastSibling();
}

void FinishRVMultiplierV2Controller::UpdateRewardText() {
  rewardText->SetText(ui::WithCoin(fmt::format("${0}", ui::WithThousands(Reward()))));
}

void FinishRVMultiplierV2Controller::CoinAnimation() {
  // A multiplier of 5 sends 3 * 5 + 15 = 30 coins.
  coinAnim->PlayAnim(kCoinsPerMultiplier * _rewardMultiplier + kBaseCoinCount, *coinTarget);
  DelayedCall(this, coinAnimationDelay, [this] { endScreenFeature->OnContinue(); });
}

void EndScreenFeatureFinishRVMultiplierV2::OnShow() {
  object().GetComponent<FinishRVMultiplierV2Controller>()->DisplayUI();
}

void EndScreenFeatureFinishRVMultiplierV2::OnContinue() {
  object().GetComponent<FinishRVMultiplierV2Controller>()->HideUI([this] { DoHide(); });
}

}  // namespace dorvent::screens
