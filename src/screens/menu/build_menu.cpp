/*
 * Builds the menu under the scene's preStart, hud and events nodes, and hands the parts to the
 * managers that switch between the classic and the made-over look. BuildMenu creates the
 * UIMakeoverManager first, because the later steps store their objects in it. Headings and hints
 * are made once for each theme and start inactive; here only the classic hint is switched on. The
 * retry button follows two shared game values and needs no manager to show or hide it.
 */
#include "screens/menu/build_menu.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/ui/kit.h"
#include "screens/makeover/build_tab_bars.h"
#include "screens/makeover/menu_tabs.h"
#include "screens/makeover/ui_makeover_main_menu_controller.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/makeover/ui_makeover_v1_5_manager.h"
#include "screens/menu/coin_display.h"
#include "screens/menu/level_heading.h"

namespace dorvent::screens {
namespace {

void AddCoinCounter(GameScene& scene) {
  const auto counter = ui::CoinCounter(scene.currency);
  auto& display = counter.Add<CoinDisplay>();
  display.label = counter.label;
  display.icon = counter.icon->object();
}

/// Inactive, and in that theme.
Object& AddLayer(GameScene& scene, std::string name, const ui::Theme& theme) {
  Object& layer = ui::Node(scene.preStart, std::move(name)).Hidden();
  ui::SetTheme(layer, theme);
  return layer;
}

LevelHeading& AddHeading(Object& layer) {
  auto& heading = layer.Add<LevelHeading>();
  heading.title = ui::Label(layer, "Level", "", 92).Sized({760, 120}).At(ui::kTop, {0, -262});
  return heading;
}

// Each look has a heading of its own, and the manager gets a handle to both. Only the made-over
// one is given a pill, so LevelHeading fills in world progress there and just the title in the
// classic one.
void AddHeadings(GameScene& scene, UIMakeoverManager& manager) {
  Object& classic = AddLayer(scene, "ClassicHeading", ui::Theme::Classic());
  AddHeading(classic);
  manager.oldLevelProgressionObject = classic;

  Object& madeOver = AddLayer(scene, "Heading", ui::Theme::MadeOver());
  AddHeading(madeOver).pill = ui::Box(madeOver, "WorldPill", ui::kInk.WithAlpha(0.55f), ui::kRound)
                                  .Sized({700, 84})
                                  .At(ui::kTop, {0, -378});
  manager.newLevelProgressionObject = madeOver;
  core::Listen(Events().OnGameInitialized, manager, &UIMakeoverManager::OnInitializeGame);
}

Object& AddHint(GameScene& scene, std::string name, const ui::Theme& theme) {
  Object& hint = AddLayer(scene, std::move(name), theme);
  // The hint keeps clear of whatever stands at the bottom of the menu, and never sits lower than
  // 230 allows. With a clearance of 300 the hand is at 400 and the words at 540.
  const float floor = std::max(MenuBottomClearance(), 230.0f);
  ui::Label(hint, "Words", Localized("menu.tap"), 96)
      .Sized({880, 130})
      .At(ui::kBottom, {0, floor + 240})
      .Pulsing(0.05f);
  ui::Picture(hint, "Hand", "👆", 136).At(ui::kBottom, {0, floor + 100}).Bobbing();
  return hint;
}

/// It takes the settings' place, and is only there while the knife is in play.
Object& AddRetryButton(GameScene& scene) {
  Object& canvas = ui::ScreenCanvas(scene.hud, "RetryCanvas", gameplay::order::kHud);
  Object& button = ui::IconButton(canvas, "Retry", "🔄")
                       .At(ui::kTopLeft, {96, -112})
                       .OnClick(canvas, [] { core::RestartScriptableObject::LoadPlayScene(); })
                       .Hidden();
  // Both values decide together, so the same check hangs on each of them. The button starts hidden
  // and this runs on a change.
  const auto follow = [&button] {
    button.SetActive(Values().gameStarted.Value && !Values().gameOver.Value);
  };
  Values().gameStarted.MyValueChanged.Add(button, follow);
  Values().gameOver.MyValueChanged.Add(button, follow);
  // Either ending switches off the whole canvas, not just the button. A later change of the two
  // values can then set the button active without bringing it into view.
  for (core::GameEvent* ending : {&Events().OnGameSuccess, &Events().OnGameFailed}) {
    core::Listen(canvas, *ending).OnRaiseEmpty.Add(canvas, [&canvas] { canvas.SetActive(false); });
  }
  return canvas;
}

void AddChrome(GameScene& scene, UIMakeoverMainMenuController& menu) {
  // AddLayer leaves every layer inactive, so the classic hint has to be switched on here.
  menu.oldUIElements = {AddHint(scene, "ClassicHint", ui::Theme::Classic()).SetActive(true)};
  menu.tapToFlipObject = AddHint(scene, "Hint", ui::Theme::MadeOver());
  menu.restartCanvas = AddRetryButton(scene).GetComponent<ui::Canvas>();
  // Reads the handle stored just above, so these two lines must keep their order.
  menu.newUIElements = {menu.restartCanvas->object()};
  menu.currencyCanvas = scene.currency.GetComponent<ui::Canvas>();
  menu.preStartScreen = scene.preStart.GetComponent<ui::Canvas>();
}

/// The features add their own objects to these.
void AddLookSwitchers(GameScene& scene, UIMakeoverManager& manager) {
  manager.eventsController =
      ui::Node(scene.events, "EventsPanel").Stretched().Add<UIMakeoverEventsController>();
  manager.shopsController = manager.object().Add<UIMakeoverShopsController>();
  manager.object().Add<UIMakeoverFeaturesController>();

  auto& missions = scene.AddManager<UIMakeoverV1_5Manager>("UIMakeoverV1_5Manager");
  missions.featuresController = missions.object().Add<UIMakeoverV1_5FeaturesController>();
}

}  // namespace

void BuildMenu(GameScene& scene) {
  auto& manager = scene.AddManager<UIMakeoverManager>("UIMakeoverManager");
  manager.playerHolderTransform = scene.knife;
  AddCoinCounter(scene);
  AddHeadings(scene, manager);
  BuildTabBars(scene, manager);
  // This dereferences mainMenuController, which has to be set by the time it runs.
  AddChrome(scene, *manager.mainMenuController);
  AddLookSwitchers(scene, manager);
}

}  // namespace dorvent::screens
