/*
 * Chooses which win screen a won level gets, and runs the one built around the leaderboard.
 * WinScreenSwitchView::OnShow either shows a WinScreenView or enables a plain canvas.
 * WinScreenView sets the board up behind a blocker, and starts the board and the coin count
 * together once the interstitial is reported complete. From there a watched video or the board's
 * way on leads to OnContinueClicked, which saves and reloads the scene. The credited, counted and
 * continued flags are not cleared by Show, so each holds for the life of the view.
 */
#include "progression/leaderboard/leaderboard_win_screen.h"

#include <cmath>
#include <string>

#include "core/boot/scene_index.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "core/values/value_asset.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "gameplay/score/score_manager.h"
#include "progression/leaderboard/dynamic_leaderboard_controller.h"
#include "progression/leaderboard/dynamic_leaderboard_screen.h"
#include "progression/leaderboard/dynamic_leaderboard_settings.h"
#include "screens/adverts/rv_button_view.h"
#include "services/bonus_services.h"
#include "shop/coins/screenspace_currency_controller.h"

namespace dorvent::progression {
namespace {

constexpr float kPunchFrom = 1.1f;
constexpr float kPunchSeconds = 0.1f;

int RoundHalfToEven(float value) {
  // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void WinScreenView::Show() {
  // Fetched first, since the rest of the screen reaches the board, its settings and its events
  // through it.
  controller_ = DynamicLeaderboardController::Instance();
  object().SetActive(true);
  canvas->SetEnabled(true);
  blocker->SetActive(true);
  continueButton->SetActive(false);
  Events().OnInterstitialCompleted.OnRaiseEmpty.Add(this, &WinScreenView::OnInterstitialCompleted);
  leaderboardDuration = controller_->ShowDynamicLeaderboard(playerLevel->Value);
  shownScore_ = 0;
  // Written directly, because ShowScore would skip a 0 that equals shownScore_.
  scoreText->SetText("0");
  controller_->RvWatch.Add(this, &WinScreenView::OnRvWatched);
  controller_->Next.Add(this, &WinScreenView::OnNextClicked);
}

void WinScreenView::OnInterstitialCompleted() {
  // One report is enough: a later interstitial must not start the count and the board again.
  Events().OnInterstitialCompleted.OnRaiseEmpty.RemoveAllOf(this);
  StartRoutine(CountScore());
  blocker->SetActive(false);
  controller_->Play();
}

Routine WinScreenView::CountScore() {
  const Curve& curve = controller_->Settings().scrollCurve;
  float elapsed = 0;
  // A duration of 0 skips the loop, and with it the division. The score is read anew each frame,
  // so a bonus credited midway shows up in the count.
  while (elapsed < leaderboardDuration) {
    ShowScore(RoundHalfToEven(curve.Evaluate(elapsed / leaderboardDuration) *
                              static_cast<float>(score->Value)));
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  counted_ = true;
  // The last frame seldom lands on the curve's end, so the final value is set outright.
  ShowScore(FinalScore());
}

int WinScreenView::FinalScore() const {
  return RoundHalfToEven(controller_->Settings().scrollCurve.Evaluate(1) *
                         static_cast<float>(score->Value));
}

void WinScreenView::ShowScore(int value) {
  // Many frames round to the same number; without this check each would restart the punch.
  if (value == shownScore_) return;
  shownScore_ = value;
  scoreText->SetText(std::to_string(value));
  // Ends the running tween before the scale is set, so that two tweens do not pull at the text.
  punch_.Complete();
  scoreText->object().SetLocalScale(Vec3(kPunchFrom));
  punch_ = TweenScale(scoreText->object(), 1, kPunchSeconds);
  controller_->GetDynamicLeaderboardScreen().SetRvButtonText(
      "+" + std::to_string(kVideoBonusFactor * value));
}

void WinScreenView::OnRvWatched(bool success) {
  // The bonus is paid once. A failed video pays nothing but still brings up the continue button
  // below.
  if (success && !credited_) {
    credited_ = true;
    const screens::RvButton& button = controller_->GetDynamicLeaderboardScreen().MultiplierButton();
    if (const auto flight = shop::ScreenspaceCurrencyController::Instance()) {
      const Vec3 from(ui::ScreenPointOf(button.RvIconImage().object()), 0);
      const Vec3 to(ui::ScreenPointOf(*coinMoveToTarget), 0);
      flight->Play(kFlyingCoins, coinSprite, from, to);
    }
    // The wallet owes the level's coins from the win, and follows this value by increments.
    score->Add(kVideoBonusFactor * score->Value);
    // The counter takes in the whole reward as the coins land in it.
    if (const auto scores = Find<gameplay::ScoreManager>()) {
      scores->levelReward().CountUp(core::CountStyle::AfterCoinFlight());
    }
    Events().OnTriggerSave.RaiseEmpty();
    // While the count is running it picks up the new score itself; afterwards nothing else would
    // refresh the text.
    if (counted_) ShowScore(FinalScore());
  }
  continueButton->SetActive(true);
}

void WinScreenView::OnContinueClicked() {
  if (continued_) return;
  continued_ = true;
  continueButton->SetActive(false);
  Events().OnTriggerSave.RaiseEmpty();
  core::RestartScriptableObject::LoadScene(core::kGameScene);
}

ui::Canvas& WinScreenSwitchView::TargetCanvas() const {
  // The default canvas is the fallback whenever the makeover is off or has no canvas, so it has to
  // be set.
  return core::IsUIMakeoverActive() && uiMakeoverCanvas ? *uiMakeoverCanvas : *defaultCanvas;
}

void WinScreenSwitchView::OnShow() {
  if (core::AbTestController::DynamicLeaderboard()) {
    // Without a made-over view, the classic leaderboard is shown in the new look too.
    const bool madeOver = core::IsUIMakeoverActive() && uiMakeoverDynamicLeaderboardView;
    (madeOver ? uiMakeoverDynamicLeaderboardView : dynamicLeaderboardView)->Show();
    return;
  }
  const auto appleHead = Find<services::AppleHeadService>();
  if (FeatureManager::Config().AppleHeadEnding.IsEnabled() && appleHead && appleHead->IsActive()) {
    // The canvas is chosen when the delay ends, not when it starts.
    CallAfter(Remote().AppleheadConfig.EndingDelay, [this] { EnableTargetCanvas(); });
    return;
  }
  EnableTargetCanvas();
}

void WinScreenSwitchView::EnableTargetCanvas() {
  TargetCanvas().SetEnabled(true);
  if (core::IsUIMakeoverActive() && uiMakeoverAnimator) uiMakeoverAnimator->SetEnabled(true);
}

}  // namespace dorvent::progression
