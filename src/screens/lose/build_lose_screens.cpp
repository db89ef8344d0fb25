/*
 * Builds both looks of the extra-life panel and the lose screen and hands them to
 * UIMakeoverManager, whichever look is active. OnExtraLifeRequest and OnGameFailed then reach that
 * manager through the listeners set up at the end. A panel that is declined or runs out raises
 * OnGameFailed itself, which leads on to the lose screen. The manager and its endScreenController
 * must exist before BuildLoseScreens runs.
 */
#include "screens/lose/build_lose_screens.h"

#include "core/events/game_event_listeners.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/ui/kit.h"
#include "gameplay/checkpoints/check_point_restart.h"
#include "gameplay/knife/knife_mover.h"
#include "screens/lose/extra_life_handler.h"
#include "screens/lose/restart_button.h"
#include "screens/lose/revive_makeover_manager.h"
#include "screens/lose/ui_makeover_custom_lose_screen.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/win/entrance.h"
#include "screens/win/headline.h"
#include "screens/win/show_continue_button.h"
#include "screens/win/ui_makeover_end_screen_controller.h"

namespace dorvent::screens {
namespace {

/// Seconds in which the player sees what happened, and stops tapping, before a screen comes up.
constexpr float kLoseDelay = 0.35f;
constexpr float kOfferDelay = 0.45f;

/// A red that can be read on the dimmed world.
constexpr Color kCoral = Color::Hex(0xff7088);

void AddCountdown(Object& panel, ExtraLifeHandler& handler) {
  const auto dial = ui::Node(panel, "Dial").Centered({440, 440}).At({0, 165});
  ui::Rays(dial, 640, ui::kRed.WithAlpha(0.14f));
  const auto ring = ui::Ring(dial, "Countdown", ui::kRed).Centered({440, 440}).Value(1);
  ring.track->color = ui::kMist;
  handler.countDownimg = ring.fill;
  ui::Picture(dial, "Heart", "❤️", 270).At({0, -8}).Pulsing();
  const auto seconds = ui::Label(dial, "Seconds", {}, 120).Centered({200, 150});
  // The label's handle is captured by value, because the callback outlives this function.
  handler.onSecondsLeft.Add([seconds](int left) {
    seconds->SetText(std::to_string(left));
    core::RequestSound("tick");
  });
}

Object& AddExtraLifePanel(Object& canvas) {
  // Hidden before the handler is added, since ExtraLifeHandler starts its countdown as soon as it
  // is enabled.
  const auto stage = ui::Node(canvas, "ExtraLife").Hidden();
  auto& handler = stage.Add<ExtraLifeHandler>();
  ui::Dimmer(stage);
  const auto panel = ui::Panel(stage, "Panel").Centered({860, 1040});
  ui::Title(panel, Localized("revive.title"), ui::kRed);
  AddCountdown(panel, handler);
  ui::VideoButton(panel, "WatchExtraLife", Localized("revive.watch"))
      .At(ui::kBottom, {0, 280})
      .Pulsing(0.035f)
      .OnClick(handler, &ExtraLifeHandler::SecondChanceTaken);
  // Decline works with or without the MiniGameBugFix switch; StopRoutine, bound ahead of it, does
  // nothing when the switch is off.
  ui::LinkButton(panel, "NoThanks", Localized("common.no_thanks"))
      .At(ui::kBottom, {0, 105})
      .OnClick(handler, &ExtraLifeHandler::StopRoutine)
      .OnClick(handler, &ExtraLifeHandler::Decline);
  AddEntrance(stage, kOfferDelay, {"Panel"});
  return stage;
}

// In the classic look the button gets a RestartButton, which may show an interstitial first. In
// the made-over look content and button shrink away while a delayed load is pending, and no
// interstitial is asked for. The screen component sits on content's parent, outside the two
// objects that shrink.
void BindRestart(const ui::ButtonWidget& button, Object& content, bool madeOver) {
  if (!madeOver) {
    button.OnClick(button.Add<RestartButton>(), &RestartButton::OnButtonClicked);
    return;
  }
  auto& screen = content.parent()->Add<UIMakeoverCustomLoseScreen>();
  screen.disableWithAnimationList = {content, button};
  button.OnClick(screen, &UIMakeoverCustomLoseScreen::DisableWithAnimation)
      .OnClick(screen, &UIMakeoverCustomLoseScreen::RestartGameWithDelay)
      .OnClick(screen, [button] {
        // Blocks further taps during the delay; without it another tap could schedule a second
        // load and raise the event again.
        button->SetEnabled(false);
        Events().OnRestartClicked.RaiseEmpty();
      });
}

Object& AddLoseScreen(Object& canvas, bool madeOver) {
  const auto stage = ui::Node(canvas, "Failed").Hidden();
  ui::Dimmer(stage, 0.85f);
  const auto content = ui::Node(stage, "Content");
  const auto emblem = ui::Node(content, "Emblem").Centered({}).At({0, 70});
  if (madeOver) ui::Glow(emblem, 900, ui::kRed.WithAlpha(0.3f));
  ui::Rays(emblem, 900, kWhite.WithAlpha(0.07f));
  ui::Picture(emblem, "Heart", "💔", 380).Wiggling(6);
  const ui::TextWidget level =
      AddHeadline(content, Localized("lose.failed"), madeOver, madeOver ? kCoral : ui::kRed);
  // The caption is read when the level is lost, not when the screen is built.
  core::Listen(canvas, Events().OnGameFailed).OnRaiseEmpty.Add([level] {
    level->SetText(LevelCaption());
  });

  // A child of the stage, not of the content, and hidden until the entrance's end event reaches
  // ShowContinueButton.
  const auto restart = ui::TextButton(stage, "Restart", Localized("lose.retry"))
                           .Sized({680, 180})
                           .At({0, -430})
                           .Pulsing(0.035f)
                           .Hidden();
  BindRestart(restart, content, madeOver);

  auto& reveal = stage.Add<ShowContinueButton>();
  reveal.continueButton = restart;
  reveal.animator = AddEntrance(stage, kLoseDelay, {"Level", "Headline", "Emblem"});
  reveal.animator->OnEvent(kEntranceEnded)
      .Add(reveal, &ShowContinueButton::OnAnimationEndShowContinue);
  return stage;
}

// Fills one set of the manager's fields, the new ones or the old ones, picked by madeOver. The
// look's root goes into the controller's matching list, so both canvases can be switched together
// through it.
void AddLook(UIMakeoverManager& makeover, bool madeOver) {
  Object& look = NewObject(madeOver ? "LoseScreensMadeOver" : "LoseScreens");
  ui::SetTheme(look, madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic());
  UIMakeoverEndScreenController& controller = *makeover.endScreenController;
  (madeOver ? controller.newUIElements : controller.oldUIElements).push_back(look);

  const auto revive = ui::ScreenCanvas(look, "ReviveCanvas", gameplay::order::kEndScreen);
  // The failed canvas is handed over disabled, while the revive canvas is not and relies on its
  // panel being hidden.
  const auto failed = ui::ScreenCanvas(look, "FailedCanvas", gameplay::order::kEndScreen);
  (madeOver ? makeover.newFailedCanvas : makeover.oldFailedCanvas) = failed.Disabled();
  (madeOver ? makeover.newFailedBackgroundObject : makeover.oldFailedBackgroundObject) =
      AddLoseScreen(failed, madeOver);
  (madeOver ? makeover.newReviveElementsObject : makeover.oldReviveElementsObject) =
      AddExtraLifePanel(revive);
}

void BuildReviveMakeover(GameScene& scene) {
  auto& manager = scene.AddManager<ReviveMakeoverManager>("ReviveMakeoverManager");
  manager.checkPointRestart = Require<gameplay::CheckPointRestart>();
  manager.mover = Require<gameplay::KnifeMover>();
  core::Listen(Events().OnLevelGenerated, manager, &ReviveMakeoverManager::OnLevelGenerated);

  // The made-over look hands the knife straight back.
  manager.counterActive = ReviveMakeoverManager::IsFeatureActive() && !core::IsUIMakeoverActive();
  // Without a counter the rayBlocker and counterText handles stay unset; InvokedRestart checks
  // counterActive before it starts the routine that uses them.
  if (!manager.counterActive) return;
  const auto canvas = ui::ScreenCanvas("ReviveCounter", gameplay::order::kEndScreen).Hidden();
  ui::Dimmer(canvas, 0.25f);
  manager.rayBlocker = canvas;
  manager.counterText =
      ui::Label(canvas, "Count", {}, 260).Colored(ui::kGold).Centered({900, 340}).At({0, 330});
}

}  // namespace

void BuildLoseScreens(GameScene& scene) {
  BuildReviveMakeover(scene);
  auto& makeover = Require<UIMakeoverManager>();
  AddLook(makeover, false);
  AddLook(makeover, true);

  core::Listen(Events().OnExtraLifeRequest, makeover, &UIMakeoverManager::OnExtraLifeAction);
  // Losing also hides the HUD and requests the sound, once for both looks, since this listener is
  // set up outside AddLook.
  core::Listen(Events().OnGameFailed, makeover, &UIMakeoverManager::OnGameFailed)
      .OnRaiseEmpty.Add(scene.hud, [&hud = scene.hud] {
        hud.SetActive(false);
        core::RequestSound("fail");
      });
}

}  // namespace dorvent::screens
