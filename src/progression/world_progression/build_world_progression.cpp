/*
 * Builds the world progression in code: a popup over the win screen with a bar between this world
 * and the next, a panel for an unlocked world, and the win screen's step for them. The popup comes
 * first, because the WorldProgression component made with it is what the panel and the step are
 * tied to. The builders create widgets and store handles to them in the components' fields,
 * through which the components reach them later. The level generation and the end screen manager
 * have to exist before this runs, as both are required on the way.
 */
#include "progression/world_progression/build_world_progression.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "engine/ui/tweens.h"
#include "gameplay/level/level_generation.h"
#include "progression/world_progression/world_progression.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"

namespace dorvent::progression {
namespace {

/// Over the win screen, under the pages and the coin counter.
constexpr int kPopupOrder = gameplay::order::kEndScreen + 4;
/// Over the menu, its tabs and its pages.
constexpr int kPanelOrder = gameplay::order::kPopup;
const Vec2 kPopupSize(1000, 330);
constexpr float kPopupY = -330;
constexpr float kBarWidth = 540;
constexpr float kDotSize = 24;
// Each world's holder is 220 wide, so at 390 it spans 280 to 500: 10 clear of the bar's end at 540
// / 2 = 270, and level with the edge of the popup, which is 1000 wide.
constexpr float kIconX = 390;
constexpr float kHeadlineFade = 0.2f;

// The function captures nothing and works only on the root it is given, so the template can be
// kept and used after the builder has returned.
Template DotTemplate() {
  return {"Dot", [](Object& root) {
            const auto dot = ui::Widget(root).Sized(Vec2(kDotSize)).At(ui::kMiddleLeft, {});
            auto& image = dot.Add<ui::Image>();
            image.color = ui::kInk.WithAlpha(0.35f);
            // Half the size as radius, 12 of 24, turns the square into a circle.
            image.SetRadius(kDotSize / 2);
            auto& controller = dot.Add<WorldProgressionDotController>();
            controller.myImageProcedural = image;
            controller.myImage = image;
            controller.myRect = dot.rect();
          }};
}

/// This world's or the next one's icon, with its name beneath.
void AddWorld(Object& parent, std::string name, float x, Handle<ui::Image>& image,
              Handle<ui::Text>& label) {
  const auto holder = ui::Node(parent, std::move(name)).Centered({220, 200}).At({x, -10});
  image = ui::Picture(holder, "Icon", {}, 110).At({0, 30});
  label = ui::Label(holder, "Name", "", 34).Sized({220, 50}).At({0, -70});
}

void AddBar(Object& bar, WorldProgression& progression) {
  const auto meter = ui::Bar(bar, "Bar", ui::kGreen).Sized({kBarWidth, 44}).At({0, 10});
  progression.progressSlider = meter;

  auto& dots = bar.Add<WorldProgressionDotProgress>();
  // Points into the WorldProgression component, so the dots share its one config and depend on
  // that component staying alive.
  dots.worldProgressionConfig = &progression.worldProgressionConfig;
  dots.dotTemplate = DotTemplate();
  // The first dot sits in the middle of the first level's share of the bar.
  const auto row = ui::Node(meter, "Dots").Stretched({kDotSize, 0});
  dots.dotParent = row;
  dots.minPivotTransform = ui::Node(row, "DotHeight").At(ui::kMiddleLeft, {0, 0});
  progression.dotProgress = dots;

  // The two level labels stand 40 inside the ends of the bar: -540 / 2 + 40 = -230 here, and 230
  // for the last level.
  progression.currentWorldLevelText =
      ui::Label(bar, "FirstLevel", "", 40).Sized({120, 56}).At({-kBarWidth / 2 + 40, -50});
  progression.nextWorldLevelText =
      ui::Label(bar, "LastLevel", "", 40).Sized({120, 56}).At({kBarWidth / 2 - 40, -50});
}

WorldProgression& BuildPopup(GameScene& scene) {
  const auto canvas = ui::ScreenCanvas("WorldProgression", kPopupOrder);
  auto& progression = canvas.Add<WorldProgression>();
  progression.myCanvas = canvas;
  progression.levelGeneration = Require<gameplay::LevelGeneration>();
  progression.worldProgressionConfig.dottedProgressFillColor = kWhite;
  // The in socket has the same place as the content built below, so the popup starts where it
  // would come to rest.
  progression.inSocket = ui::Node(canvas, "InSocket").Centered({}).At(ui::kTop, {0, kPopupY});
  progression.outSocket = ui::Node(canvas, "OutSocket").Centered({}).At(ui::kTop, {0, 300});

  const auto content =
      ui::Node(canvas, "WorldProgressionPopup").Centered(kPopupSize).At(ui::kTop, {0, kPopupY});
  progression.popupContent = content;
  // Hangs on the content and not on the slider canvas, so the level can still be read when the
  // world's part is gone.
  progression.playerLevelText = ui::Label(content, "Level", "", 92).Sized({760, 120}).At({0, 120});
  // All of the world's part, which goes once every world is behind the player.
  const auto world = ui::ScreenCanvas(content, "SliderCanvas");
  progression.sliderCanvas = world;
  ui::Box(world, "Plate", ui::kInk.WithAlpha(0.55f), 60).Sized({1000, 230}).At({0, -40});
  AddWorld(world, "ThisWorld", -kIconX, progression.currentWorldImage,
           progression.currentWorldName);
  AddWorld(world, "NextWorld", kIconX, progression.nextWorldImage, progression.nextWorldName);
  AddBar(world, progression);

  // Setup waits for the event, as the unlock panel and the win screen's step are not attached yet
  // at this point.
  core::Listen(Events().OnGameInitialized, progression, &WorldProgression::Setup);
  // The listener captures the object itself; the local widget it was made through ends with this
  // function.
  Object& popup = content;
  core::Listen(popup, Events().OnLevelStart).OnRaiseEmpty.Add(popup, [&popup] {
    popup.SetActive(false);
  });
  (void)scene;
  return progression;
}

void BuildUnlockPanel(WorldProgression& progression) {
  // Two switches start off, the canvas here and the root node below. The component gets a handle
  // to each, and nothing shows until both are on.
  const auto canvas = ui::ScreenCanvas("WorldUnlock", kPanelOrder).Disabled();
  auto& unlock = canvas.Add<WorldProgressionUnlockPanel>();
  unlock.worldProgression = progression;
  unlock.worldProgressionConfig = &progression.worldProgressionConfig;
  unlock.myCanvas = canvas;
  const auto root = ui::Node(canvas, "WorldUnlockPanel").Hidden();
  unlock.panel = root;
  ui::Dimmer(root, 0.85f);
  const auto panel = ui::Panel(root, "Panel").Centered({860, 1040}).At({0, 40});
  unlock.unlockText = ui::Title(panel, "", ui::kGold);
  ui::Rays(panel, 900, ui::kGold.WithAlpha(0.3f)).At({0, 130});

  // The picture bobs inside a node of its own, so the motion leaves the place of that node alone.
  const auto image = ui::Node(panel, "WorldImage").Centered({360, 360}).At({0, 130});
  unlock.unlockWorldImage = ui::Picture(image, "Icon", {}, 320).Bobbing(10);
  unlock.unlockWorldImageObject = image;
  // Shares its spot, {0, 130}, with the world's image and starts hidden; with both on, one would
  // cover the other.
  unlock.endGameTrophyObject =
      ui::Picture(panel, "Trophy", "🏆", 340).At({0, 130}).Pulsing(0.05f).Hidden();

  unlock.welcomeToText = ui::Label(panel, "WelcomeTo", Localized("worlds.welcome"), 48)
                             .Plain(ui::kInk)
                             .Sized({700, 70})
                             .At({0, -130});
  unlock.worldNameUnlockText =
      ui::Label(panel, "WorldName", "", 80).Sized({760, 110}).At({0, -220});
  // This and the continue button call the same handler, so either way of leaving the panel has the
  // same effect.
  ui::CloseButton(panel, "CloseWorldUnlock")
      .OnClick(unlock, &WorldProgressionUnlockPanel::OnClick_WorldUnlockClose);
  ui::TextButton(panel, "ContinueWorldUnlock", Localized("common.continue"), ui::kGreen)
      .Sized({520, 150})
      .At(ui::kBottom, {0, 130})
      .OnClick(unlock, &WorldProgressionUnlockPanel::OnClick_WorldUnlockClose);
  // A child of the root and not of the panel, since at 1080 by 1300 it reaches beyond the panel's
  // 860 by 1040.
  unlock.newWorldUnlockParticleObject =
      ui::Confetti(root).Centered({1080, 1300}).At({0, 250}).Hidden();
  progression.worldUnlockPanel = unlock;
}

}  // namespace

void BuildWorldProgression(GameScene& scene) {
  // With the feature off nothing is built: no component, no listener and no step on the win
  // screen.
  if (!FeatureManager::Config().WorldProgression.IsEnabled()) return;
  WorldProgression& progression = BuildPopup(scene);
  BuildUnlockPanel(progression);
  // The step sits on the same object as the WorldProgression component, and so shares its
  // lifetime.
  auto& step = progression.object().Add<EndScreenFeatureWorldProgression>();
  step.worldProgression = progression;
  // The popup stands where the win screen names the level, which gives way to it meanwhile.
  step.onCovering.Add(step, [](bool covered) {
    // Looked up at each call and not once at build time, so the fade goes to the win screen that
    // is current then.
    Object& stage = *screens::WinScreen::Current().stage;
    for (const char* name : {"Level", "Headline"}) {
      // Parts are found by name. One that is renamed on the win screen is skipped without an error
      // and stays visible behind the popup.
      if (const Handle<Object> part = stage.FindChild(name)) {
        // The group is added at the first fade if the part has none. Fading leaves the part
        // active, and uncovering brings it back to full alpha.
        ui::TweenFade(part->GetOrAdd<ui::Group>(), covered ? 0 : 1, kHeadlineFade);
      }
    }
  });
  progression.endScreenFeature = step;
  // Appended, so the step's place in the list follows the order in which the features are built.
  Require<screens::EndScreenManager>().features.push_back(step);
}

}  // namespace dorvent::progression
