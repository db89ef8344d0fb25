/*
 * Builds two separate things: the classic menu's world bar, and the popup that offers the next
 * world. For the bar it makes only the layers and the segment templates, from which
 * WorldProgressionUIHandler later lays out the segments. For the popup it makes the whole layout,
 * hands the parts to EnvironmentUnlockUI, and attaches its visuals to that component's callbacks.
 * The component decides when things happen, and the listeners here decide what is seen and heard.
 */
#include "screens/worlds/build_world_screens.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/offstage.h"
#include "engine/ui/kit.h"
#include "engine/ui/tweens.h"
#include "gameplay/level/world_holder.h"
#include "gameplay/worlds/island.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/worlds/environment_unlock_ui.h"
#include "screens/worlds/world_progression_ui_handler.h"
#include "screens/worlds/world_title.h"

namespace dorvent::screens {
namespace {

const Vec2 kSegmentSize(100, 72);
constexpr float kSegmentRadius = 24;

/// Over the win screen, and under the coin counter to which it sends the coins.
constexpr int kPopupOrder = gameplay::order::kEndScreen + 5;
constexpr float kOffScreen = -2000;
constexpr float kIslandPedestal = 1.6f;

/// A template whose root is a segment's rectangle, and whose look `dress` adds.
Template Segment(std::string name, void (*dress)(Object&)) {
  // The root gets its size before it is dressed, so that the parts added by dress have a rectangle
  // to be placed in.
  return {std::move(name),
          [dress](Object& root) { dress(ui::Widget(root).Centered(kSegmentSize)); }};
}

void DressBackground(Object& segment) {
  auto& plate = segment.Add<ui::Image>();
  plate.color = ui::kInk.WithAlpha(0.55f);
  plate.SetRadius(kSegmentRadius / 2);
  // Must stay the first child: the bar's handler finds the icon by that position, and activates it
  // in the last segment only.
  ui::Picture(segment, "NextWorld", {}, 56).Hidden();
}

// The green fill is one image across the whole bar, so a segment adds only its highlight.
void DressShine(Object& segment) {
  ui::Box(segment, "Shine", kWhite.WithAlpha(0.2f), ui::kRound).Across(ui::kTop, -17, 10, 14);
}

void DressBorder(Object& segment) {
  ui::Frame(segment, "Border", kWhite, 6, kSegmentRadius).Stretched({-3, -3});
}

void BuildProgressionBar() {
  Object& heading = *Require<UIMakeoverManager>().oldLevelProgressionObject;
  const auto bar = ui::Node(heading, "WorldBar").Centered({}).At(ui::kTop, {0, -385});
  auto& handler = bar.Add<WorldProgressionUIHandler>();
  handler.masterHolder = bar;
  // The order in which these four layers are created is their order from back to front:
  // backgrounds, fill, shines, borders.
  handler.emptyBackgroundRect = ui::Node(bar, "Backgrounds");
  // Starts empty; the handler sets the filled share when it starts.
  handler.fillImage = ui::Box(bar, "Fill", ui::kGreen, kSegmentRadius)
                          .Across(ui::kCenter, 0, kSegmentSize.y)
                          .Filled(ui::Image::Fill::FromLeft, 0);
  handler.fillImageRect = ui::Node(bar, "Shines");
  handler.borderHolderRect = ui::Node(bar, "Borders");
  // The handler instantiates these three templates in its OnStart, so they have to be set by then.
  handler.worldProgression_EmptyBackground = Segment("Background", DressBackground);
  handler.worldProgression_fillImage = Segment("Shine", DressShine);
  handler.worldProgression_borderHolder = Segment("Border", DressBorder);
}

/// The world's island under its own sky.
void ShowWorld(Object& window, const gameplay::WorldHolder& world) {
  const Sky& sky = world.skyBoxSetting.skyBoxMaterial;
  ui::Box(window, "Sky", sky.top, 48).Stretched().Gradient(sky.horizon);
  ui::Rays(window, 640, kWhite.WithAlpha(0.25f));

  // The island is a real model kept offstage, and the window shows it through a preview whose
  // subject it is. It is drawn after the sky and the rays, and before the sparkles.
  Object& island = NewObject("UnlockedIsland");
  island.Add<Offstage>();
  gameplay::AddIsland(island, world, kIslandPedestal);
  const auto view = ui::ModelPreview(window, "Island", {}, {-18, 0, 0}, 660).Bobbing(8);
  view->subject = island;
  view->sway = 22;
  ui::Sparkles(window);
}

void AddChoices(Object& panel, EnvironmentUnlockUI& popup) {
  const auto choices = ui::Node(panel, "Choices");
  popup._freeButton =
      ui::TextButton(choices, "ContinueUnlock", Localized("common.unlock"), ui::kGreen)
          .Sized({640, 180})
          .At(ui::kBottom, {0, 165})
          .Pulsing(0.035f)
          .OnClick(popup, &EnvironmentUnlockUI::OnFreeButtonClicked);
  // Shares its place with the free button. The popup's OnCreate leaves just one of the two active.
  popup._rvButton = ui::VideoButton(choices, "WatchUnlock", Localized("common.unlock"))
                        .At(ui::kBottom, {0, 165})
                        .Pulsing(0.035f)
                        .OnClick(popup, &EnvironmentUnlockUI::OnTakeItButtonClicked);
  // Beneath the panel, so that the free form has no gap where it would be.
  const auto noThanks = ui::LinkButton(choices, "NoThanks", Localized("common.no_thanks"))
                            .At(ui::kBottom, {0, -85})
                            .Faded(1)
                            .OnClick(popup, &EnvironmentUnlockUI::OnNoThanksButtonClicked);
  noThanks.label->color = kWhite;
  // One widget fills both handles: the button to be clicked, and the group whose alpha and
  // interactivity hold the link back at first.
  popup._noThanksButton = noThanks;
  popup._noThanksButtonCanvasGroup = noThanks;

  const auto done =
      ui::Picture(panel, "Done", ui::Icon::Tick, 190).Colored(ui::kGreen).At(ui::kBottom, {0, 165});
  // The tick is hidden while the capture is made, that is, at building time. On unlocking it takes
  // the place of the buttons and pops up to its own scale.
  popup.onUnlocked.Add([choices, done = done.Hidden()] {
    choices.Hidden();
    TweenScale(done.Hidden(false), 0, 0.35f).From().SetEase(Ease::OutBack);
  });
}

void BuildUnlockPopup() {
  // Hidden before the component is added, because OnCreate uses buttons that are assigned only
  // further down.
  const auto canvas = ui::ScreenCanvas("EnvironmentUnlock", kPopupOrder).Hidden();
  auto& popup = canvas.Add<EnvironmentUnlockUI>();
  // A fade of 1 changes nothing to the eye, but gives the stage the group that the onContinued
  // listener fades out.
  const auto stage = ui::Node(canvas, "Stage").Faded(1);
  ui::Dimmer(stage, 0.9f);
  // Only this node slides, from -2000 to zero. The panel within keeps its own offset, and so comes
  // to rest 60 above the middle.
  const auto slider = ui::Node(stage, "PopUp").Centered({}).At({0, kOffScreen});
  popup._popUp = slider;
  const auto panel = ui::Panel(slider, "Panel").Centered({860, 1220}).At({0, 60});
  const auto window = ui::Node(panel, "Window").Centered({760, 660}).At({0, 180});
  ui::Title(panel, Localized("world.new"));
  const auto caption = ui::Row(panel, "Caption", 24).Centered({760, 130}).At({0, -240});
  popup._icon = ui::Picture(caption, "Icon", {}, 110);
  const auto name = ui::Label(caption, "Name", {}, 84).Plain();
  AddChoices(panel, popup);
  const auto confetti = ui::Confetti(stage).Centered({1080, 1300}).At({0, 250}).Hidden();

  // The next world is known only when the popup is offered, so its sky, island and name are filled
  // in here and not at building time.
  popup.onOffered.Add([window, name](const gameplay::WorldHolder& world) {
    ShowWorld(window, world);
    name->SetText(WorldTitle(world));
    // At most 600 wide, which with the icon's 110 makes 710 and stays within the row's 760.
    name.Sized({std::min(name->PreferredSize().x, 600.0f), 120});
    core::RequestSound("whoosh_ui");
  });
  // A second listener to the same callback as in AddChoices: the confetti belongs to the stage,
  // the tick to the panel.
  popup.onUnlocked.Add([confetti] {
    confetti.Hidden(false);
    core::RequestSound("unlock");
  });
  popup.onContinued.Add(
      [stage] { ui::TweenFade(*stage.object().GetComponent<ui::Group>(), 0, 0.2f); });
}

}  // namespace

void BuildWorldScreens(GameScene&) {
  if (!core::IsUIMakeoverActive()) BuildProgressionBar();
  const auto& config = Remote().EnvironmentsConfig;
  // Both settings are needed: with worlds enabled but no popup asked for, nothing is built here.
  if (config.Enabled && config.PopUpToUnlock) BuildUnlockPopup();
}

}  // namespace dorvent::screens
