/*
 * Builds the entrance and prize panels in code, each as its own canvas under the given one. Both
 * builders work alike: they choose the theme and canvas name for the look, lay out the backdrop
 * and the box, bind the buttons to the panel's methods, and return a view with the parts the panel
 * changes later. Texts and pictures that depend on the price or the prize are left empty here.
 * Each canvas is switched off before it is returned, so the panel has to show it.
 */
#include "bonus/wheel_of_fortune/wheel_of_fortune_views.h"

#include "core/localization/localized.h"
#include "engine/ui/kit.h"

namespace dorvent::bonus {
namespace {

const Vec2 kPayPanelSize(860, 1180);
const Vec2 kWinPanelSize(860, 1200);

}  // namespace

PayPanelView BuildPayView(Object& uiCanvas, bool madeOver, PayPanel& panel) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas(
      uiCanvas, madeOver ? "WheelOfFortunePayUIMakeover" : "WheelOfFortunePay", {}, theme);
  PayPanelView view;
  view.root = canvas.object();
  ui::Dimmer(canvas, 0.8f);
  ui::Rays(canvas, 1700, ui::kGold.WithAlpha(0.22f)).At({0, 200}).Spinning(8);

  const auto box = ui::Panel(canvas, "Panel").Centered(kPayPanelSize).At({0, 60});
  ui::Title(box, Localized("wheel.title"), ui::kGold);
  ui::Glow(box, 760, ui::kGold.WithAlpha(0.45f)).At({0, 170});
  ui::Picture(box, "Wheel", kWheelPicture, 560).At({0, 170}).Pulsing(0.03f);
  ui::Sparkles(box, ui::kGold).At({0, 170});
  ui::Paragraph(box, "Caption", Localized("wheel.caption"), 48).Sized({740, 140}).At({0, -225});

  // The label starts empty and is handed out as PriceText, because the fee comes from the
  // configuration and is not known here.
  const auto pay = ui::TextButton(box, "WheelOfFortunePay", "", ui::kGreen)
                       .Sized({600, 160})
                       .At(ui::kBottom, {0, 130})
                       .OnClick(panel, &PayPanel::Pay);
  view.PayButton = pay.object();
  view.PriceText = pay.label;
  // Sits at the same place as the pay button, {0, 130} from the bottom, so only one of the two can
  // be shown at a time without overlap.
  view.RewardedVideoButton = ui::VideoButton(box, "WheelOfFortuneVideo", Localized("wheel.video"))
                                 .Sized({600, 170})
                                 .At(ui::kBottom, {0, 130})
                                 .OnClick(panel, &PayPanel::ShowRewardedVideo)
                                 .object();
  // The offset is -1180 / 2 - 40 = -630, so the link follows a change of the panel's height. It
  // hangs on the canvas and not on the box, so moving the box does not take it along.
  view.NoThanksButton =
      ui::LinkButton(canvas, "NoThanksWheelOfFortune", Localized("common.no_thanks"))
          .Sized({420, 100})
          .At({0, -kPayPanelSize.y / 2 - 40})
          .OnClick(panel, &PayPanel::NoThanks)
          .object();
  canvas.object().SetActive(false);
  return view;
}

WinPanelView BuildWinView(Object& uiCanvas, bool madeOver, WinPanel& panel) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas(
      uiCanvas, madeOver ? "WheelOfFortuneWinUIMakeover" : "WheelOfFortuneWin", {}, theme);
  WinPanelView view;
  view.root = canvas.object();
  ui::Dimmer(canvas, 0.72f);
  ui::Rays(canvas, 1800, ui::kGold.WithAlpha(0.3f)).At({0, 180}).Spinning(12);
  ui::ConfettiRain(canvas);

  const auto box = ui::Panel(canvas, "Panel").Centered(kWinPanelSize).At({0, 40});
  ui::Title(box, Localized("wheel.won"), ui::kGold);
  ui::Glow(box, 720, ui::kGold.WithAlpha(0.55f)).At({0, 190});
  // Groups the coin and its sparkles, so that switching off CoinRewardBackground hides both. The
  // amount is a child of the box and has to be switched separately.
  const auto coins = ui::Node(box, "CoinReward").Centered({700, 460}).At({0, 230});
  view.CoinPicture = ui::CoinIcon(coins, 300).At({0, 60}).Pulsing(0.04f).object();
  ui::Sparkles(coins, ui::kGold);
  view.CoinRewardBackground = coins.object();
  view.RewardAmount =
      ui::Label(box, "RewardAmount", "", 130).Sized({700, 170}).At({0, -40}).Colored(ui::kGold);
  // Shares most of its area with the coin group, so a prize should show one or the other. The
  // picture is empty until the knife is known.
  view.RewardSkin =
      ui::Picture(box, "RewardSkin", {}, 460).At({0, 150}).Rotated(-40).Pulsing(0.04f);

  // Not part of the view, unlike the retry button, so the panel gets no handle to hide it. The two
  // buttons are 290 - 120 = 170 apart and 150 high, which leaves a gap of 20.
  ui::TextButton(box, "CollectWheelOfFortune", Localized("common.claim"), ui::kGreen)
      .Sized({560, 150})
      .At(ui::kBottom, {0, 290})
      .OnClick(panel, &WinPanel::Claim);
  view.RetryButton = ui::VideoButton(box, "WheelOfFortuneRetry", Localized("wheel.retry"))
                         .Sized({560, 150})
                         .At(ui::kBottom, {0, 120})
                         .OnClick(panel, &WinPanel::ShowRewardedVideo)
                         .object();
  canvas.object().SetActive(false);
  return view;
}

}  // namespace dorvent::bonus
