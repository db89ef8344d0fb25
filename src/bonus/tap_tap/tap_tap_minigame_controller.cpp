/*
 * Decides at creation whether this level opens with a throw or ends in the tap race, and later
 * pays out the chest. The two flags set then steer the start camera, the video buttons and, after
 * a win, the recorded levels. Opening the chest picks one of two screens and owes the plain
 * reward; the continue button or a watched video then settles the amount, counts it up and folds
 * the panel away. The chest must be opened before any of those steps, since they act on the look
 * and the payout chosen there.
 */
#include "bonus/tap_tap/tap_tap_minigame_controller.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"
#include "screens/adverts/rv_button.h"
#include "screens/coins/coin_anim_script.h"
#include "services/pet_service.h"

namespace dorvent::bonus {
namespace {

constexpr float kCoinCountSeconds = 0.5f;
constexpr float kChestCountSeconds = 1.5f;
constexpr float kContinueDelay = 3;
constexpr float kContinueGrowSeconds = 0.5f;
constexpr float kCloseDelay = 1.5f;
constexpr float kFoldSeconds = 0.3f;
// Both coin numbers go to the flying-coin animation only; the sum paid comes from ChestReward.
constexpr int kVideoCoins = 50;
constexpr int kContinueCoins = 25;

}  // namespace

// With no apple-head service registered, the ending counts as free.
bool TapTapMinigameController::EndingRequirements() {
  const auto appleHead = Find<services::AppleHeadService>();
  return !appleHead || !appleHead->IsActive();
}

const core::TapTapMinigameConfig& TapTapMinigameController::Config() {
  return Remote().TapTapMinigameConfig;
}

// OnCreate plans for the level number plus one, while this uses the number as it stands, because
// the win has already raised it: a level played at value 4 is level 5 in both places.
void TapTapMinigameController::SetLastLevel() {
  const TapTapLastLevels recorded = RecordTapTapLevels(
      Config(), currentLevel.Value, {startLastLevel.Value, endLastLevel.Value},
      {isStartingActive, isEndingActive}, FeatureManager::Config().MiniGameBugFix.IsEnabled());
  startLastLevel.SetMyValue(recorded.start);
  endLastLevel.SetMyValue(recorded.end);
}

void TapTapMinigameController::SetCamera() {
  if (isStartingActive && startCamera) startCamera->framing.screen = {xOffset, yOffset};
}

void TapTapMinigameController::StartEndMiniGame() {
  MiniGameStarted.Invoke();
}

void TapTapMinigameController::ContinueButton() {
  StopButtons();
  PayChest(Config().ChestReward, kContinueCoins);
}

void TapTapMinigameController::OpenEndGame() {
  if (auto pets = Find<services::PetService>()) pets->CloseFoodCounter(false);
  // Fixed here once, so that the buttons, the payment and the closing all act on the screen that
  // was opened.
  madeOver = core::IsUIMakeoverActive();
  TapTapChestScreen& screen = Screen();
  const int reward = Config().ChestReward;
  chestPayout = Coins().Owe(reward);
  screen.endCanvas->SetActive(true);
  screen.endChestRewardText->SetText(ui::WithCoin(LocalizedString("tap_tap.chest_reward", reward)));
  Object& proceed = screen.continueButton->object();
  // Hidden by scale for 3 seconds, then grown over half a second, so it reaches full size 3.5
  // seconds after the chest opens.
  proceed.SetLocalScale(Vec3(0));
  TweenScale(proceed, 1, kContinueGrowSeconds).SetDelay(kContinueDelay);
}

void TapTapMinigameController::AddCoin(int coinAmount, float delay) {
  Coins()
      .Owe(coinAmount)
      .CountUp({.delay = delay, .unscaledDelay = true, .seconds = kCoinCountSeconds});
}

// A video that was not watched through leaves both buttons usable. A watched one makes the whole
// payout double: a ChestReward of 100 is settled as 200, not as 200 on top of the 100 already
// owed.
void TapTapMinigameController::HandleWatchRV(bool success) {
  if (!success) return;
  StopButtons();
  PayChest(2 * Config().ChestReward, kVideoCoins);
}

void TapTapMinigameController::CloseCanvas() {
  Object& canvas = *Screen().endCanvas;
  // The panel must be the canvas's first child. The canvas goes inactive only after the fold, and
  // listeners hear of the success last.
  TweenScale(canvas.child(0), Axis::X, 0, kFoldSeconds).OnComplete([this, &canvas] {
    canvas.SetActive(false);
    OnGameSuccess.Invoke();
  });
}

void TapTapMinigameController::OnCreate() {
  const core::TapTapMinigameConfig& config = Config();
  const TapTapVariants variants =
      ChooseTapTapVariants(config, {.level = SafeAdd(currentLevel.Value, 1),
                                    .last = {startLastLevel.Value, endLastLevel.Value},
                                    .switchedOn = core::IsTapTapMinigameActive(),
                                    .piggyBankLevel = isPiggyBankLevel.Value,
                                    .endingRequirements = EndingRequirements()});
  isStartingActive = variants.starting;
  isEndingActive = variants.ending;
  // Found at once, for the start may take the knife before this component's own start.
  knife = FindObject("PlayerHOlder");
}

void TapTapMinigameController::OnStart() {
  if (isStartingActive) {
    if (startCamera) startCamera->framing.screen = kHeldFraming;
    isGameStarted.SetMyValue(false);
  }
  if (isEndingActive) {
    // Both looks are wired, because which one will show is not known until the chest opens.
    for (TapTapChestScreen* screen : {&classicScreen, &makeoverScreen}) {
      if (!screen->watchRVButton) continue;
      screen->watchRVButton->onClick.Add(this, [this, screen] {
        if (screens::RefuseIfNoVideo(screen->watchRVButton->object())) return;
        Corvane::ShowRewardedVideo(this, [this](bool watched) { HandleWatchRV(watched); });
      });
    }
  }
}

TapTapChestScreen& TapTapMinigameController::Screen() {
  return madeOver ? makeoverScreen : classicScreen;
}

const TapTapChestScreen& TapTapMinigameController::Screen() const {
  return madeOver ? makeoverScreen : classicScreen;
}

// Called before each payment, so that a second press cannot pay or close the screen again.
void TapTapMinigameController::StopButtons() {
  TapTapChestScreen& screen = Screen();
  screen.watchRVButton->interactable = false;
  screen.continueButton->interactable = false;
}

void TapTapMinigameController::PayChest(int amount, int coins) {
  chestPayout.SetAmount(amount);
  chestPayout.CountUp({.seconds = kChestCountSeconds});
  if (coinAnim && coinTarget) coinAnim->PlayAnim(coins, *coinTarget);
  // The count and this delay both last 1.5 seconds; a shorter delay would fold the panel while the
  // number is still rising.
  DelayedCall(this, kCloseDelay, [this] { CloseCanvas(); });
}

}  // namespace dorvent::bonus
