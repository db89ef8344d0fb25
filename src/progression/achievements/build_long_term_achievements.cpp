/*
 * Builds the menu widget and the win screen panel in code if the feature is enabled, and ties both
 * to one manager object. The manager gets its config first, because each view copies that pointer
 * and then hands itself back to the manager. Shared helpers make the icons and the bar, so both
 * views fill and slide in the same way. Both start out of sight, the widget through a disabled
 * canvas and the panel through an inactive object. At the end the manager starts listening for
 * advanced levels, and its step joins the end screen's features.
 */
#include "progression/achievements/build_long_term_achievements.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/scene/shared.h"
#include "engine/ui/kit.h"
#include "engine/ui/particles.h"
#include "progression/achievements/achievement_screens.h"
#include "progression/achievements/long_term_achievement_manager.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/win/end_screen_manager.h"

namespace dorvent::progression {
namespace {

// The widget, at the top of the menu's right badge column.
constexpr Vec2 kWidgetSize{170, 250};
constexpr float kWidgetWell = 128;
// Smaller than the well, so that when centred it leaves (128 - 88) / 2 = 20 of the well around it.
constexpr float kWidgetIcon = 88;
constexpr Vec2 kWidgetBar{132, 20};

// The panel on the win screen.
constexpr Vec2 kPanelSize{860, 760};
constexpr float kPanelY = 90;
constexpr float kWell = 240;
constexpr float kIcon = 170;
constexpr Vec2 kBar{600, 40};
/// Where the win screen's own continue button is, which this one covers.
constexpr float kContinueY = -665;

const Color kGreyIcon = ui::kSlate;

// Grey layers stay whole, while the fill of the coloured ones shows the progress.
struct Icons {
  Handle<ui::Image> greyBackground;
  Handle<ui::Image> colourBackground;
  Handle<ui::Image> greyIcon;
  Handle<ui::Image> colourIcon;
};

/// A round well that fills with gold from the bottom, and over it the achievement's icon in grey
/// with its coloured self filling over it.
Icons AddIcons(Object& parent, float well, float icon) {
  // Added from back to front: each coloured layer must come after its grey one to cover it.
  Icons icons;
  icons.greyBackground =
      ui::Box(parent, "BackgroundGrey", ui::kMist, ui::kRound).Centered(Vec2(well));
  const auto gold =
      ui::Box(parent, "BackgroundCompleted", ui::kGold, ui::kRound).Centered(Vec2(well));
  gold->fill = ui::ImageLook::Fill::FromBottom;
  // Empty at first, so only grey shows. At 0.25 the bottom quarter would be gold.
  gold->fillAmount = 0;
  icons.colourBackground = gold;
  // Either screen's Setup replaces the trophy in both pictures with the achievement's own sprites.
  const auto grey = ui::Picture(parent, "IconGrey", "🏆", icon).Colored(kGreyIcon);
  grey->silhouette = true;
  icons.greyIcon = grey;
  const auto colour = ui::Picture(parent, "IconCompleted", "🏆", icon);
  colour->fill = ui::ImageLook::Fill::FromBottom;
  colour->fillAmount = 0;
  icons.colourIcon = colour;
  return icons;
}

/// A bar whose fill the marker rides along: the marker's x runs from 0 to the bar's width.
void AddTrail(Object& parent, Vec2 size, Handle<ui::Rect>& area, Handle<ui::Rect>& marker,
              Handle<ui::Image>& fill) {
  // The track is also the area handed back, since the screens multiply its width by the share to
  // place the marker.
  const auto track =
      ui::Box(parent, "TrailMoveArea", ui::kInk.WithAlpha(0.18f), ui::kRound).Sized(size);
  area = track.rect();
  const auto bar = ui::Box(track, "Fill", ui::kGold, ui::kRound).Stretched();
  bar->fill = ui::ImageLook::Fill::Growing;
  bar->fillAmount = 0;
  fill = bar;
  // Anchored to the track's left edge, so that x = 0 is the start of the bar. Glow and core follow
  // the bar's height: 48 and 18 for a height of 20, 96 and 36 for 40.
  const auto dot = ui::Picture(track, "Trail", ui::Icon::Glow, size.y * 2.4f)
                       .At(ui::kMiddleLeft, {0, 0})
                       .Colored(kWhite);
  ui::Box(dot, "Core", kWhite, ui::kRound).Centered(Vec2(size.y * 0.9f));
  marker = dot.rect();
}

void BuildWidget(GameScene& scene, LongTermAchievementManager& manager) {
  const auto root = ui::Node(scene.rightBadges, "LongTermAchievements").Sized(kWidgetSize);
  // The component sits on the manager's object and the canvas on the drawn node, so hiding the
  // widget switches off the drawing and leaves the component alone.
  auto& widget = manager.object().Add<LongTermAchievementsMainScreen>();
  widget.config = manager.config;
  widget.manager = manager;
  widget.myCanvas = root.object().Add<ui::Canvas>();
  const auto plate = ui::Panel(root, "Plate").Stretched().Blocking(false);
  const auto well = ui::Node(plate, "Well").Centered(Vec2(kWidgetWell)).At(ui::kTop, {0, -78});
  const Icons icons = AddIcons(well, kWidgetWell, kWidgetIcon);
  // The order is fixed: the widget's accessors read index 0 as grey and index 1 as completed.
  widget.achievementBackground = {icons.greyBackground, icons.colourBackground};
  widget.achievementIcon = {icons.greyIcon, icons.colourIcon};
  const auto shine = ui::Sparkles(well, ui::kGold).Centered(Vec2(kWidgetWell + 30));
  widget.fxShineObject = shine.object();

  const auto counter = ui::Row(plate, "Counter", 0).Centered({150, 50}).At(ui::kBottom, {0, 72});
  widget.counterObject = counter.object();
  // Right-aligned against a left-aligned divider with no gap, so the slash stays put while the
  // count gains digits.
  widget.progressText =
      ui::Label(counter, "Progress", "0", 42).Sized({70, 50}).Aligned(TextAlign::Right).Plain();
  widget.progressDividerText =
      ui::Label(counter, "Divider", "/0", 30).Sized({80, 50}).Aligned(TextAlign::Left).Plain();
  const auto bar = ui::Node(plate, "Bar").Sized(kWidgetBar).At(ui::kBottom, {0, 30});
  AddTrail(bar, kWidgetBar, widget.trailMoveArea, widget.trailRect, widget.progressFill);
  manager.mainScreen = widget;
  // Off until Setup has found an achievement to show.
  widget.myCanvas->SetEnabled(false);
}

void BuildPanel(GameScene& scene, LongTermAchievementManager& manager, bool madeOver) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  // One above the end screen's order, so that the panel and its button cover that screen.
  const auto canvas =
      ui::ScreenCanvas("LongTermAchievementWinScreen", gameplay::order::kEndScreen + 1, theme);
  auto& panel = canvas.Add<LongTermAchievementWinScreen>();
  panel.config = manager.config;
  panel.manager = manager;
  panel.myCanvas = canvas;
  const auto root = ui::Node(canvas, "Root").Stretched();
  ui::Dimmer(root, 0.8f);
  const auto content = ui::Panel(root, "Content").Centered(kPanelSize).At({0, kPanelY});
  // Opening and closing scale this part alone. The dimmer, the confetti and the continue button
  // hang on the root and keep their size.
  panel.parentObject = content.object();

  const auto stage = ui::Node(content, "Stage").Centered(Vec2(kWell + 200)).At({0, 150});
  // First on the stage, so that the well and the icon lie over the rays, which at 240 * 2.6 = 624
  // reach past the stage's 440.
  const auto rays = ui::Rays(stage, kWell * 2.6f, ui::kGold.WithAlpha(0.35f)).Hidden();
  panel.godRayObject = rays.object();
  const auto backing = ui::Node(stage, "IconBackground").Centered(Vec2(kWell));
  panel.iconBackgroundObject = backing.object();
  const auto iconNode = ui::Node(stage, "Icon").Centered(Vec2(kWell));
  panel.iconObject = iconNode.object();
  // Both nodes have the same size and centre, so a picture moved from one to the other stays over
  // its well.
  const Icons back = AddIcons(backing, kWell, kIcon);
  // The backing holds the wells, the icon node the pictures, so that they grow one after the other.
  back.greyIcon->object().SetParent(&iconNode.object());
  back.colourIcon->object().SetParent(&iconNode.object());
  // The grey well needs no handle here, as the panel only scales it together with its backing.
  panel.achievementBackgroundCompleted = back.colourBackground;
  panel.achievementIconGrayed = back.greyIcon;
  panel.achievementIconCompleted = back.colourIcon;
  const auto shine = ui::Sparkles(stage, ui::kGold).Centered(Vec2(kWell + 80)).Hidden();
  panel.fxShineObject = shine.object();
  // Hidden like the shine, but shown later and only for a completed tier.
  const auto confetti = ui::Confetti(root).Centered({kPanelSize.x, kPanelSize.y}).Hidden();
  panel.fxConfettiObject = confetti.object();

  panel.achievementTitle =
      ui::Label(content, "AchievementTitle", "", 64).Sized({780, 90}).At({0, -60}).Plain();
  const auto counter = ui::Row(content, "Counter", 0).Centered({400, 80}).At({0, -140});
  panel.counterObject = counter.object();
  panel.progressText =
      ui::Label(counter, "Progress", "0", 64).Sized({200, 80}).Aligned(TextAlign::Right).Plain();
  panel.progressDividerText =
      ui::Label(counter, "Divider", "/0", 48).Sized({200, 80}).Aligned(TextAlign::Left).Plain();
  const auto bar = ui::Node(content, "Bar").Sized(kBar).At({0, -210});
  // The same share gives each bar its own distance: 0.5 is x = 300 here and 66 on the widget.
  AddTrail(bar, kBar, panel.trailMoveArea, panel.trailRect, panel.progressFill);

  // Over the god ray, which spreads behind it.
  ui::Title(content, Localized("achievements.heading"), ui::kViolet);

  const auto reward = ui::Box(content, "Reward", ui::kCream, 36).Sized({480, 110}).At({0, -305});
  const auto amount = ui::Row(reward, "Amount", 14).Centered({420, 100});
  panel.rewardAmountText = ui::Label(amount, "Coins", "", 64).Sized({400, 90}).Plain();
  // Stays off unless a completed tier brings coins, and the panel's Setup switches it off again
  // for the next achievement.
  reward.object().SetActive(false);
  panel.rewardObject = reward.object();

  const auto next =
      ui::TextButton(root, "ContinueAchievements", Localized("common.continue"), ui::kGreen)
          .Sized({500, 144})
          .At({0, kContinueY})
          .OnClick(manager, [] {
            // Without an end screen manager, a press does nothing.
            if (const auto chain = screens::EndScreenManager::Instance()) chain->ContinueFromStep();
          });
  // Both shrunk and inactive: to show the button, it must be activated and scaled up.
  next.object().SetLocalScale(0);
  next.object().SetActive(false);
  manager.continueButton = next.object();

  // Last on the canvas, so that the coins fly over the panel and the button.
  const auto coins = ui::Node(canvas, "CoinFlight").Stretched();
  panel.coinPrefab = screens::CoinAnimScript::AddTo(coins);
  // If the currency display has no such counter, the target stays null and the panel leaves out
  // the flight.
  if (const auto counterIcon = scene.currency.FindDescendant("CoinCounter")) {
    panel.coinAnimationTarget = ui::RectOf(*counterIcon);
  }
  manager.winScreen = panel;
  // ShowProgress activates this object again.
  canvas.object().SetActive(false);
}

}  // namespace

void BuildLongTermAchievements(GameScene& scene) {
  // With the feature off there is no manager, view, listener or step at all.
  if (!FeatureManager::Config().LongTermAchievements.IsEnabled()) return;
  Object& object = scene.managers.AddChild("LongTermAchievementManager");
  auto& step = object.Add<EndScreenFeatureLTAchievement>();
  auto& manager = object.Add<LongTermAchievementManager>();
  // Must come before the two builders, which copy this pointer into their views.
  manager.config = &Shared<LongTermAchievementsConfigAsset>().config;
  manager.endScreenFeature = step;
  BuildWidget(scene, manager);
  BuildPanel(scene, manager, core::IsUIMakeoverActive());

  // Connected after the views are built, so the manager already holds both when a level reaches
  // CommitLevel.
  core::Listen(Events().OnLevelAdvanced, manager, &LongTermAchievementManager::CommitLevel);
  // Appended, so it stands behind the features that were added earlier.
  Require<screens::EndScreenManager>().features.push_back(step);
}

}  // namespace dorvent::progression
