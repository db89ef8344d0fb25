/*
 * Builds the piggy bank's part of the win screens and wires it to its controller. Two panels are
 * made, one for each look, and they share one controller and one black fade. The builders store
 * handles to their pieces in PiggybankPanel, through which the controller later fills in texts,
 * icons, markers and the bar. The coin piles and the marker are templates that the controller
 * instantiates when the bar is shown, so the child names and the child order used here must match
 * what it looks for.
 */
#include "bonus/piggybank/build_piggybank.h"

#include "bonus/piggybank/coin_movement.h"
#include "bonus/piggybank/piggybank_controller.h"
#include "bonus/piggybank/vfx_scale.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/ui/kit.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"

namespace dorvent::bonus {
namespace {

// The panel, between the reward and the continue button, where the meter was.
const Vec2 kPanelSize(860, 560);
constexpr float kPanelY = -262;
/// Of the bar and all around it, from the middle of the panel, while the play button shows.
constexpr float kAreaY = 40;
constexpr float kBarWidth = 470;
constexpr float kBarX = 130;
constexpr float kPigX = -268;
constexpr float kMarkerSize = 92;
const ui::ModelPicture kPiggyPicture{"targets/piggy_bank", {0, -35, 0}};
/// Pink, as the pig.
const Color kPiggyPink = Color::Hex(0xff7eb6);

/// One coin more for each segment, and a sack for the full bar.
std::vector<Template> CoinPiles() {
  std::vector<Template> piles;
  for (int coins = 1; coins <= 3; ++coins) {
    // The lambda runs after this loop, when a pile is instantiated, so it holds its own copy of
    // coins.
    piles.push_back({"CoinPile", [coins](Object& root) {
                       const auto pile = ui::Node(root, "CoinPile").Centered(Vec2(100));
                       for (int i = 0; i < coins; ++i) {
                         // A row at the bottom, and the third on top of the other two.
                         const float x = coins == 1 ? 0 : (i == 2 ? 0 : (i == 0 ? -16 : 16));
                         // Of three coins, the lower two sit at (-16, -12) and (16, -12) and the
                         // third at (0, 14). Two coins share y 0, and a lone one is centred and
                         // drawn larger.
                         const float y = i == 2 ? 14 : (coins == 3 ? -12 : 0);
                         ui::CoinIcon(pile, coins == 1 ? 64 : 50).At({x, y});
                       }
                     }});
  }
  piles.push_back({"CoinSack", [](Object& root) {
                     const auto pile = ui::Node(root, "CoinSack").Centered(Vec2(100));
                     ui::Picture(pile, "Sack", "💰", 72);
                     ui::CoinIcon(pile, 34).At({24, -22});
                   }});
  return piles;
}

/// A disc at the end of a segment, with its pile, and the segment's multiplier over it.
Template Marker() {
  return {"Marker", [](Object& root) {
            const auto marker = ui::Widget(root).Sized(Vec2(kMarkerSize));
            ui::Box(marker, "Disc", kWhite, kMarkerSize / 2).Stretched().Outlined(6, ui::kInk);
            // Left empty: PlaceMarkers finds it by this name and puts the segment's pile inside.
            ui::Node(marker, "Icon").Centered(Vec2(kMarkerSize * 0.8f));
            // Hidden until PlaceMarkers shows it, from the second marker on.
            const auto label = ui::Node(marker, "Label").Centered({96, 50}).At({0, 74}).Hidden();
            // Has to stay the label's first child, because the controller tints the image on
            // whichever child is in front.
            ui::Box(label, "Plate", ui::kBlue, 25).Stretched().Outlined(4, kWhite);
            ui::Label(label, "Text", "", 36).Plain(kWhite).Stretched({6, 2});
          }};
}

/// The pig, with the pile of the reached segment hovering over its slot and its multiplier.
void AddPig(Object& area, PiggybankPanel& panel) {
  const auto pig = ui::Node(area, "Pig").Centered({250, 250}).At({kPigX, -6});
  ui::Glow(pig, 360, kPiggyPink.WithAlpha(0.45f));
  ui::Picture(pig, "Piggy", kPiggyPicture, 230).At({0, -16});
  // ShowCoinIcon destroys the children of this holder, so the sparkles below hang from the pig
  // instead and follow by position.
  const auto coin = ui::Node(pig, "Coin").Centered(Vec2(100)).At({6, 100});
  panel.coinDisplayIcon = coin;
  auto& floating = coin.Add<CoinMovement>();
  const auto shine = ui::Sparkles(pig, ui::kGold).Centered(Vec2(120)).At({6, 100});
  floating.followingTransform = shine;
  floating.FollowingPoint = coin;
  auto& shineScale = shine.Add<VFXScale>();
  shineScale.scaleRatio = 1.2f;
  // Started after both nodes are placed, since the float takes the position it finds as its base.
  floating.Move();

  const auto badge = ui::Node(pig, "Multiplier").Centered({120, 70}).At({96, -74}).Rotated(-10);
  // The first child again, for ShowMultiplier to colour.
  ui::Box(badge, "Plate", ui::kGreen, 35).Stretched().Outlined(5, kWhite);
  panel.multiplierText = ui::Label(badge, "Text", "", 46).Plain(kWhite).Stretched({6, 2});
  panel.multiplierBadge = badge;
}

void AddBar(Object& area, PiggybankPanel& panel) {
  const auto bar = ui::Bar(area, "PiggyBar", ui::kGold).Sized({kBarWidth, 52}).At({kBarX, -20});
  bar.track->color = ui::kInk.WithAlpha(0.2f);
  panel.slider = *bar;
  // Stretched over the bar, so that an anchor of 0.5 on a marker is the middle of the bar.
  panel.sliderHandle = ui::Node(bar, "Markers").Stretched();
  constexpr float kCountWidth = 120;
  // The bar runs from 130 - 235 = -105 to 365. The count takes the first 120 units above it,
  // centred at -45, and the hint the other 350, centred at 190.
  constexpr float kBarLeft = kBarX - kBarWidth / 2;
  panel.countText = ui::Label(area, "Count", "", 46)
                        .Plain(ui::kInk)
                        .Aligned(TextAlign::Left)
                        .Sized({kCountWidth, 60})
                        .At({kBarLeft + kCountWidth / 2, -96});
  panel.hintText = ui::Label(area, "Hint", Localized("piggybank.hint"), 32)
                       .Plain(ui::kSlate)
                       .Aligned(TextAlign::Right)
                       .Sized({kBarWidth - kCountWidth, 60})
                       .At({kBarLeft + kCountWidth + (kBarWidth - kCountWidth) / 2, -96});
}

PiggybankPanel& AddPanel(bool madeOver, PiggybankController& controller, ui::Image& fade) {
  screens::WinScreen& screen = screens::WinScreen::OfLook(madeOver);
  const auto slot = ui::Node(*screen.offers, madeOver ? "PiggybankUIMakeover" : "Piggybank")
                        .Centered(kPanelSize)
                        .At({0, kPanelY});
  auto& panel = slot.Add<PiggybankPanel>();
  panel.isUIMakeoverVersion = madeOver;
  // The controller shows and hides the panel by switching this canvas.
  panel.canvas = slot.Add<ui::Canvas>();
  panel.fadeImage = fade;

  const auto content = ui::Panel(slot, "Content").Stretched();
  panel.content = content;
  ui::Title(content, Localized("piggybank.title"), kPiggyPink);
  const auto area = ui::Node(content, "Progress").Centered({820, 280}).At({0, kAreaY});
  panel.progressDisplayArea = area.rect();
  AddPig(area, panel);
  AddBar(area, panel);

  const auto play = ui::VideoButton(content, "WatchPiggybank", Localized("piggybank.play"))
                        .Sized({520, 150})
                        .At(ui::kBottom, {0, 96});
  auto& flow = play.Add<screens::ContinueButton>();
  flow.isPiggybankButton = true;
  flow.uiMakeoverEndScreenController = screen.continueButton->uiMakeoverEndScreenController;
  // The panel's slot was made under screen.offers, so it goes away together with the offers.
  flow._objectsToDisableWithAnimation = {screen.offers, screen.continueButton->object()};
  play.OnClick(flow, &screens::ContinueButton::OnClick);
  panel.playButton = play;

  const auto burst = ui::Confetti(area).Centered({700, 400}).At({kBarX, 0}).Hidden();
  // The callback outlives the local burst, so it refers to the object itself.
  Object& confetti = burst;
  controller.OnBarFull.Add(confetti, [&confetti] {
    // Off and on again, so that a burst left active by an earlier fill starts over.
    confetti.SetActive(false);
    confetti.SetActive(true);
    core::RequestSound("unlock");
  });

  auto& step = slot.Add<EndScreenFeaturePiggybank>();
  step.controller = controller;
  step.panel = panel;
  panel.endScreenFeature = step;
  // Both looks register a step; DisplayUI at once ends the one whose look is not in use.
  Require<screens::EndScreenManager>().features.push_back(step);
  return panel;
}

ui::Image& AddFade() {
  // One below the curtain in order, and hidden until EnterPiggybank makes it opaque and shows it.
  const auto canvas = ui::ScreenCanvas("PiggybankFade", gameplay::order::kCurtain - 1);
  const auto fade = ui::Box(canvas, "Fade", kBlack, 0).Stretched().Blocking().Hidden();
  return *fade;
}

}  // namespace

void BuildPiggybank(GameScene& scene) {
  // With the switch off there is no controller, no panel and no listener.
  if (!FeatureManager::Config().Piggybank.IsEnabled()) return;
  auto& controller = scene.AddManager<PiggybankController>("PiggybankController");
  controller.markerPrefab = Marker();
  controller.coinIcons = CoinPiles();
  controller.notificationColors = {ui::kBlue, ui::kGreen, ui::kOrange, ui::kRed};
  ui::Image& fade = AddFade();
  controller.panel = AddPanel(false, controller, fade);
  controller.uiMakeoverPanel = AddPanel(true, controller, fade);

  core::Listen(Events().OnGameSuccess, controller, &PiggybankController::GameComplete);
  core::Listen(Events().OnLevelGenerated, controller, &PiggybankController::OnLevelLoad);
  core::Listen(Events().OnLevelStart, controller, &PiggybankController::OnLevelStart);
}

}  // namespace dorvent::bonus
