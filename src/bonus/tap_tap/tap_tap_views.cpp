/*
 * Assembles the tap-tap bonus from code: two animation controllers, the tap race, the chest screen
 * and the canvas that coins fly on. The controllers pair a looping idle with one-shots keyed by
 * the trigger names in the header, which whoever plays them must use. BuildTapRace writes the
 * parts that change during play into the game object it is given, while BuildChestScreen returns
 * them in a struct. Both screens are left inactive, so their users have to activate the canvas
 * they were handed.
 */
#include "bonus/tap_tap/tap_tap_views.h"

#include "bonus/tap_tap/tap_tap_minigame_end.h"
#include "bonus/variants/ab_test_checker.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/features/game_ab_tests.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "screens/coins/coin_anim_script.h"

namespace dorvent::bonus {
namespace {

/// Over the win screen and the course, under the pages, the tabs and the coin counter.
constexpr int kRaceOrder = gameplay::order::kEndScreen + 2;
constexpr int kChestOrder = gameplay::order::kPage + 2;
// The fill, the chest line, the chest and the marker are all placed from this size, measured from
// the bar's middle. With a height of 880 the bar runs from -440 to 440.
const Vec2 kBarSize(120, 880);
constexpr float kBarFrame = 12;
const Vec2 kPanelSize(860, 1080);
const ui::ModelPicture kChestPicture{"props/tap_chest", {14, -28, 0}};

}  // namespace

AnimatorController ThrowerAnimations() {
  const std::string thrown(kThrowTrigger);
  // The last key repeats the first, here and in the arm's turn, so the loop closes without a jump.
  // The body widens by 3% while it shortens by 3%.
  AnimationClip idle = AnimationClip(1.6f).Loop().Stretch(
      "", {{0, Vec3(1)}, {0.8f, Vec3(1.03f, 0.97f, 1.03f), Ease::InOutQuad}, {1.6f, Vec3(1)}});
  idle.Turn("ArmL", kForward, {{0, 0}, {0.8f, -10, Ease::InOutQuad}, {1.6f, 0, Ease::InOutQuad}});
  // The arm draws back to -60 degrees by 0.25 s and reaches 80 at 0.38 s. The release event at
  // 0.33 s falls inside that forward swing, so it has to move along with these keys if the timing
  // changes.
  AnimationClip throwing = AnimationClip(0.9f)
                               .Turn("ArmR", kRight,
                                     {{0, 0},
                                      {0.25f, -60, Ease::InOutQuad},
                                      {0.38f, 80, Ease::OutQuad},
                                      {0.9f, 0, Ease::InOutQuad}})
                               .Turn("", kRight,
                                     {{0, 0},
                                      {0.25f, -8, Ease::InOutQuad},
                                      {0.4f, 12, Ease::OutQuad},
                                      {0.9f, 0, Ease::InOutQuad}})
                               .Event(0.33f, std::string(kReleaseEvent));
  return AnimatorController().State("Idle", idle).OneShot(thrown, throwing);
}

AnimatorController CatcherAnimations() {
  AnimationClip idle = AnimationClip(1.8f).Loop().Stretch(
      "", {{0, Vec3(1)}, {0.9f, Vec3(1.03f, 0.97f, 1.03f), Ease::InOutQuad}, {1.8f, Vec3(1)}});
  idle.Turn("ArmR", kRight, {{0, 0}, {0.9f, -6, Ease::InOutQuad}, {1.8f, 0, Ease::InOutQuad}});
  // Recoil from a catch: the arm and the body are furthest back at 0.12 s and take the remaining
  // 0.48 s to settle, so the impact looks quick and the recovery soft.
  AnimationClip catching =
      AnimationClip(0.6f)
          .Turn("ArmR", kRight, {{0, 0}, {0.12f, -30, Ease::OutQuad}, {0.6f, 0, Ease::InOutQuad}})
          .Slide("", -kForward,
                 {{0, 0}, {0.12f, 0.35f, Ease::OutQuad}, {0.6f, 0, Ease::InOutQuad}});
  // The arm winds up to -105 degrees by 0.2 s and strikes through to 40 by 0.34 s. Every track is
  // back at 0 at the end, which is where the idle's arm track starts.
  AnimationClip swinging =
      AnimationClip(0.5f)
          .Turn("ArmR", kRight,
                {{0, 0}, {0.2f, -105, Ease::OutQuad}, {0.34f, 40, Ease::InQuad}, {0.5f, 0}})
          .Turn("", kRight, {{0, 0}, {0.2f, -6}, {0.34f, 10, Ease::InQuad}, {0.5f, 0}});
  return AnimatorController()
      .State("Idle", idle)
      .OneShot(std::string(kCatchTrigger), catching)
      .OneShot(std::string(kSwingTrigger), swinging);
}

// The theme is read once, while building, so a later change of the makeover switch does not
// restyle this canvas.
void BuildTapRace(Object& end, TapTapMinigameEnd& game) {
  const ui::Theme theme = core::IsUIMakeoverActive() ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas(end, "TapTapRace", kRaceOrder, theme);
  game.canvas = canvas.object();

  // Below the run's counters, and clear of the bar.
  ui::Title(canvas, Localized("tap_tap.title"), ui::kOrange)
      .At(ui::kTop, {-60, -560})
      .Pulsing(0.05f);
  ui::Label(canvas, "Hint", Localized("tap_tap.hint"), 46)
      .Sized({680, 120})
      .At(ui::kTop, {-90, -690})
      .Wrapped();

  const auto bar = ui::Node(canvas, "Bar").Centered(kBarSize).At({400, 40});
  ui::Box(bar, "Frame", ui::kInk.WithAlpha(0.75f), ui::kRound)
      .Sized(kBarSize + Vec2(2 * kBarFrame))
      .Outlined(6, kWhite);
  // Starts empty. The game keeps this handle because the fill amount is the part of the bar that
  // changes.
  game.fillImage = ui::Box(bar, "Fill", ui::kGold, ui::kRound)
                       .Sized(kBarSize)
                       .Gradient(ui::kOrange)
                       .Filled(ui::Image::Fill::FromBottom, 0);
  // Turns a fill fraction into an offset from the bar's middle: a fraction of 0.75 would give 0.25
  // * 880 = 220 above it, and 0.5 would give 0. The line therefore stays true to kChestFill when
  // either value changes.
  const float chestLine = (TapTapMinigameEnd::kChestFill - 0.5f) * kBarSize.y;
  ui::Box(bar, "ChestLine", kWhite, 4).Sized({kBarSize.x + 40, 10}).At({0, chestLine});
  ui::Picture(bar, "Chest", kChestPicture, 190).At({0, kBarSize.y / 2 + 110}).Bobbing(10);
  // A node without size on the bar's bottom edge, at y -440. The arrow hangs 120 to its left, so
  // moving the node alone along y carries the arrow beside the bar.
  const auto knob = ui::Node(bar, "Indicator").Centered({0, 0}).At({0, -kBarSize.y / 2});
  ui::Picture(knob, "Arrow", ui::Icon::Arrow, 90).At({-kBarSize.x / 2 - 60, 0});
  game.indicator = ui::RectOf(knob.object());

  ui::TextButton(canvas, "TapTapButton", Localized("tap_tap.tap"), ui::kOrange)
      .Sized({520, 240})
      .At(ui::kBottom, {-60, 330})
      .Pulsing(0.06f)
      .OnClick(game, &TapTapMinigameEnd::TapButton)
      .label->format.size = 110;
  canvas.object().SetActive(false);
}

// The look is a parameter and not read from the switch, so a caller can build either one; the
// canvas name tells them apart.
TapTapChestScreen BuildChestScreen(TapTapMinigameController& controller, bool madeOver) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas =
      ui::ScreenCanvas(madeOver ? "TapTapChestUIMakeover" : "TapTapChest", kChestOrder, theme);
  TapTapChestScreen screen;
  screen.endCanvas = canvas.object();

  // Folds away as one when the screen closes.
  const auto content = ui::Node(canvas, "Content").Stretched();
  ui::Dimmer(content, 0.82f);
  ui::Rays(content, 1700, ui::kGold.WithAlpha(0.25f)).At({0, 200});
  ui::ConfettiRain(content);

  const auto panel = ui::Panel(content, "Panel").Centered(kPanelSize).At({0, 60});
  ui::Title(panel, Localized("tap_tap.chest_title"), ui::kGold);
  ui::Glow(panel, 760, ui::kGold.WithAlpha(0.5f)).At({0, 170});
  ui::Picture(panel, "Chest", kChestPicture, 500).At({0, 170}).Pulsing(0.04f);
  // Its text carries the coin.
  screen.endChestRewardText =
      ui::Label(panel, "Amount", "", 140).Centered({720, 170}).At({0, -190});

  // Worked out while building: a ChestReward of 50 would put 100 on the button. The text does not
  // follow a later change of the config.
  const int doubled = 2 * TapTapMinigameController::Config().ChestReward;
  const auto video =
      ui::VideoButton(panel, "TapTapChestVideo", Localized("tap_tap.chest_double", doubled))
          .Sized({600, 160})
          .At(ui::kBottom, {0, 110});
  screen.watchRVButton = *video;
  // Only where videos are part of the game; built hidden, and shown once the A/B set-up says so.
  video.object().SetActive(false);
  // The check only ever activates, so the button has to start hidden, and it stays so when the
  // test does not pass. It sits on the very object that it activates, which is why the event calls
  // it rather than its own start.
  auto& videoCheck = video.Add<ABTestChecker>();
  videoCheck.test = &core::ABTests().UseExtraLifeRW;
  videoCheck.objectsToActivate = {video.object()};
  Events().ONAbSetupDone.OnRaiseEmpty.Add(videoCheck, &ABTestChecker::CheckMyTest);

  // Hangs on the content, not on the panel, so its offset ignores the panel's shift of 60. Its
  // middle is at -580 and the panel's lower edge at 60 - 540 = -480, which leaves the button just
  // below the panel.
  const auto proceed =
      ui::TextButton(content, "ContinueTapTapChest", Localized("common.continue"), ui::kBlue)
          .Sized({460, 130})
          .At({0, -kPanelSize.y / 2 - 40});
  screen.continueButton = *proceed;
  proceed.OnClick(controller, &TapTapMinigameController::ContinueButton);
  canvas.object().SetActive(false);
  return screen;
}

// Unlike the two screens, this canvas is left active.
screens::CoinAnimScript& BuildCoinFlight() {
  const auto canvas = ui::ScreenCanvas("TapTapCoins", gameplay::order::kCoinFlight);
  return screens::CoinAnimScript::AddTo(canvas);
}

}  // namespace dorvent::bonus
