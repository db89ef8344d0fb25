/*
 * Builds the end of a level: the win screen in a classic and a made-over look, the coins that fly
 * to the counter, and the listeners that tie them to the game's events. EndScreenManager listens
 * for the won level, and its onChainStarted hides the HUD, shows the current win screen and starts
 * the advert check. Both looks are built each time and share one manager and one makeover
 * controller. The level is left through the coin handler's OnMoneyCollected, which loads the game
 * scene.
 */
#include "screens/win/build_win_screen.h"

#include "core/boot/scene_index.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/ui/kit.h"
#include "gameplay/course/win_screen_switches.h"
#include "screens/adverts/check_add_availability.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/menu/coin_display.h"
#include "screens/win/coin_effect_handler.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/entrance.h"
#include "screens/win/headline.h"
#include "screens/win/ui_makeover_end_screen_controller.h"
#include "screens/win/win_screen.h"

namespace dorvent::screens {
namespace {

// From the middle of the screen.
constexpr float kRewardY = 190;
// Up is positive, so these three stand below the middle, one under the other.
constexpr float kMeterY = -130;
constexpr float kVideoY = -430;
constexpr float kContinueY = -665;

constexpr int kSpreadCoins = 24;

/// Confetti, or coins after the bonus world.
void AddRain(WinScreen& screen) {
  // Both rains cover the same area and only the confetti starts visible. The checker below gets
  // both, so that it can swap them.
  const auto confetti = ui::ConfettiRain(*screen.stage).Spanning({0, 0.42f}, {1, 1});
  const auto coins = ui::ConfettiRain(*screen.stage).Spanning({0, 0.42f}, {1, 1}).Hidden();
  coins->sprite = ui::Icon::Coin;
  coins->colors = {kWhite};
  coins->size = 70;

  auto& checker = screen.object().Add<gameplay::BonusLevelWInScreenChecker>();
  checker.toDisable = {confetti};
  checker.toEnable = {coins};
  core::Listen(Events().OnGameSuccess, checker,
               &gameplay::BonusLevelWInScreenChecker::CheckBonusLevel);
}

// Builds the celebrating part of the screen. The stage handle has to be set before AddRain, which
// hangs both rains on it. The offers and the continue button are not children of the stage, so
// hiding it does not hide them.
void AddStage(WinScreen& screen) {
  const auto stage = ui::Node(screen.object(), "Stage").Hidden();
  screen.stage = stage;
  ui::Dimmer(stage, 0.88f);
  if (screen.madeOver) ui::Glow(stage, 1100, ui::kBlue.WithAlpha(0.55f)).At({0, kRewardY});
  ui::Rays(stage, 1250).Named("Rays").At({0, kRewardY});
  AddRain(screen);
  ui::Confetti(stage).Centered({1080, 1100}).At({0, kRewardY + 160});
  screen.levelLabel = AddHeadline(stage, Localized("win.complete"), screen.madeOver,
                                  screen.madeOver ? ui::kGold : ui::kGreen);

  const auto reward = ui::Row(stage, "Reward", 26).Centered({1000, 240}).At({0, kRewardY});
  screen.reward = reward;
  screen.rewardCoin = ui::CoinIcon(reward, 204);
  screen.rewardLabel = ui::Label(reward, "Amount", "+0", 156).Aligned(TextAlign::Left);
  // The entrance takes its parts by name, so renaming Reward or Rays above has to be matched here.
  screen.animator = AddEntrance(stage, 0, {"Level", "Headline", "Reward", "Rays"});
}

ui::ButtonWidget AddContinue(WinScreen& screen, UIMakeoverEndScreenController& controller) {
  const auto button = ui::TextButton(screen.object(), "Continue", Localized("common.continue"))
                          .Sized({500, 144})
                          .At({0, kContinueY})
                          .Hidden();
  auto& flow = button.Add<ContinueButton>();
  flow.uiMakeoverEndScreenController = controller;
  // When a click starts the closing flow, the offers and the button itself shrink away. The offers
  // handle is copied here, so AddWinScreen has to set it before calling this.
  flow._objectsToDisableWithAnimation = {screen.offers, button};
  screen.continueButton = flow;
  return button.OnClick(flow, &ContinueButton::OnClick);
}

void AddWinScreen(bool madeOver, EndScreenManager& manager,
                  UIMakeoverEndScreenController& controller) {
  // The canvas starts disabled, so both looks can be in the scene without either being seen.
  const auto canvas =
      ui::ScreenCanvas(madeOver ? "WinScreenMadeOver" : "WinScreen", gameplay::order::kEndScreen,
                       madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic())
          .Disabled();
  auto& screen = canvas.Add<WinScreen>();
  // Set before AddStage, which chooses the glow, the headline and its colour by it.
  screen.madeOver = madeOver;
  screen.canvas = canvas;
  AddStage(screen);

  const auto offers = ui::Node(canvas, "Offers");
  screen.offers = offers;
  screen.meterSlot = ui::Node(offers, "MeterSlot").Centered({860, 240}).At({0, kMeterY});
  screen.videoSlot = ui::Node(offers, "VideoSlot").Centered({700, 200}).At({0, kVideoY});

  const ui::ButtonWidget button = AddContinue(screen, controller);
  // The made-over look hands its canvas, animator and reward coin to the makeover's own classes,
  // and tells the controller when it is shown. The classic look hands over just its button.
  if (madeOver) {
    manager.uiMakeoverMainContinueButton = button;
    manager.uiMakeoverMainContinueButtonText = button.label->object();
    auto& makeover = Require<UIMakeoverManager>();
    makeover.endScreenController = controller;
    makeover.winScreenCanvas = canvas;
    makeover.winScreenAnimator = screen.animator;
    controller.winScreenCoinTransform = screen.rewardCoin;
    screen.onShown.Add(controller, &UIMakeoverEndScreenController::OnWinScreen);
  } else {
    manager.mainContinueButton = button;
  }
  (madeOver ? controller.newUIElements : controller.oldUIElements).push_back(canvas);
  // Both looks listen, so the level's name is ready in whichever of them is shown.
  core::Listen(Events().OnGameSuccess, screen, &WinScreen::NameLevel);
}

void BuildCoinSpread() {
  const auto canvas = ui::ScreenCanvas("CoinSpread", gameplay::order::kCoinFlight).Disabled();
  // The same height as the reward, so that the coins seem to burst out of it.
  const auto origin = ui::Node(canvas, "Origin").Centered({}).At({0, kRewardY});
  auto& handler = origin.Add<CoinEffectHandler>();
  handler.canvas = canvas;
  // The counter is found even if it is inactive at this moment.
  handler.lerpGoal = Require<CoinDisplay>(Inactive::Include).icon;
  for (int i = 0; i < kSpreadCoins; ++i) {
    handler.coins.push_back(ui::CoinIcon(origin, 96));
  }
  // Runs when the coins close, or when a step of ContinueButton signals that the money is
  // collected. Either way the level ends here.
  handler.OnMoneyCollected.Add([] { core::RestartScriptableObject::LoadScene(core::kGameScene); });
}

}  // namespace

void BuildWinScreen(GameScene& scene) {
  auto& manager = scene.AddManager<EndScreenManager>("EndScreenManager");
  core::Listen(Events().OnGameSuccess, manager, &EndScreenManager::CALLBACK_OnGameSuccess);
  core::Listen(Events().OnInterstitialCompleted, manager,
               &EndScreenManager::CALLBACK_OnInterstitialComplete);

  core::Listen(manager.object(), Events().OnGameSuccess).OnRaiseEmpty.Add([] {
    core::RequestSound("win");
  });

  auto& controller = scene.AddManager<UIMakeoverEndScreenController>("EndScreenController");
  AddWinScreen(false, manager, controller);
  AddWinScreen(true, manager, controller);
  BuildCoinSpread();

  manager.onChainStarted.Add(scene.hud, [&hud = scene.hud] { hud.SetActive(false); });
  // The look is asked for when the chain starts, so it is not fixed while the scene is built.
  manager.onChainStarted.Add([] { WinScreen::Current().Show(); });

  auto& availability = Require<CheckAddAvailability>();
  availability.winCanvas = WinScreen::Current().canvas;
  // One check is made at once, and the worker then runs as a routine of the availability component
  // itself.
  manager.onChainStarted.Add(availability, [&availability] {
    availability.CheckIfAddAvailable();
    availability.StartRoutine(availability.AddCheckWorker());
  });
}

}  // namespace dorvent::screens
