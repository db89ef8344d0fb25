/*
 * Builds the debug tools: a panel of tabbed pages and a separate sheet of cheats. BuildDebugTools
 * only hands over the functions that build them, as templates on the gesture's view and on the
 * game manager. The panel's pages share one DebugOptions, which also does the restart. The cheats
 * act on the running game through the debug controller, and those that change the level load the
 * play scene again.
 */
#include "screens/debug/build_debug.h"

#include <array>

#include "core/debug/canvas_debug.h"
#include "core/debug/debug_controller.h"
#include "core/features/feature_manager.h"
#include "core/levels/restart_scriptable_object.h"
#include "engine/ui/kit.h"
#include "gameplay/start/game_manager.h"
#include "gameplay/start/tap_to_start_logic.h"
#include "screens/debug/debug_options.h"
#include "screens/debug/debug_pages.h"
#include "screens/debug/features_debug_panel_view.h"

namespace dorvent::screens {
namespace {

struct Page {
  std::string_view name;
  void (*fill)(Object& page, DebugOptions& options);
};

// The order here is the order of the tabs, and the first page is the one open at the start. A new
// page needs only an entry here.
constexpr std::array kPages{Page{"Options", FillOptionsPage}, Page{"Presets", FillPresetsPage},
                            Page{"Tests", FillTestsPage}, Page{"Features", FillFeaturesPage}};

void MakeCanvas(Object& root, int sortOrder) {
  root.Add<ui::Canvas>().sortOrder = sortOrder;
  ui::SetTheme(root, ui::Theme::Classic());
}

// Tabs and pages are matched by position, so both rows must have their children in the same order.
void OpenPage(Object& tabs, Object& pages, int index) {
  for (int i = 0; i < pages.childCount(); ++i) {
    pages.child(i).SetActive(i == index);
    tabs.child(i).GetOrAdd<ui::Group>().alpha = i == index ? 1 : 0.45f;
  }
}

void AddPages(Object& root, DebugOptions& options) {
  Object& tabs = ui::Row(root, "Tabs", 8).Across(ui::kTop, -270, 96, 30).SharingSpace();
  Object& pages = ui::Node(root, "Pages").Stretched({0, 334, 0, 330});
  for (const Page& page : kPages) {
    // Taken before the page is added, so the first page gets 0, the second 1, and so on.
    const int index = pages.childCount();
    page.fill(ui::Node(pages, std::string(page.name)), options);
    // Tabs and pages are captured by reference. Both are objects of the scene and outlive this
    // function, unlike the index, which is copied.
    ui::TextButton(tabs, fmt::format("Debug{}", page.name), page.name, ui::kOrange)
        .Sized({240, 96})
        .OnClick(tabs, [&tabs, &pages, index] { OpenPage(tabs, pages, index); })
        .label->format.size = 40;
  }
  OpenPage(tabs, pages, 0);
}

// The states follow the order of the configuration's list, so two results can be compared entry by
// entry.
std::vector<bool> FeatureStates() {
  std::vector<bool> states;
  for (const core::Feature* feature : FeatureManager::Config().all()) {
    states.push_back(feature->IsEnabled());
  }
  return states;
}

void BuildPanel(Object& root, FeaturesDebugPanelView& view) {
  MakeCanvas(root, gameplay::order::kDebug);
  // Added before the pages, since each of them is filled with a reference to it.
  auto& options = root.Add<DebugOptions>();
  ui::Backdrop(root).Colored(ui::kInk).Gradient(ui::kInk);
  ui::Label(root, "Title", "DEBUG", 76).Sized({500, 96}).At(ui::kTop, {0, -110});
  root.Add<core::CanvasDebug>().textMessage =
      ui::Label(root, "Message", "", 32).Plain(ui::kGold).Across(ui::kTop, -192, 44, 30);
  AddPages(root, options);

  ui::TextButton(root, "DebugRestart", "SAVE AND RESTART", ui::kGreen)
      .Sized({700, 120})
      .At(ui::kBottom, {0, 240})
      .OnClick(options, &DebugOptions::SetAndRestart);
  // On the left, away from the finger that opened the panel.
  ui::CloseButton(root, "CloseDebug")
      .At(ui::kTopLeft, {96, -112})
      .OnClick(view, [&view, &options, builtWith = FeatureStates()] {
        // `builtWith` was recorded when this button was made. Switching a feature on and off again
        // leaves the lists equal, and the panel then closes without a restart.
        view.HidePanel();
        // The scene has only the objects of the features that were on when it was built.
        if (FeatureStates() != builtWith) options.SetAndRestart();
      });
}

void WinLevel() {
  Require<FeaturesDebugPanelView>().HidePanel();
  // A win on the menu has to start the level first, so the tap that normally does so is imitated.
  // Only then is the game marked as over and the success raised.
  if (!Values().gameStarted.Value) {
    Require<gameplay::TapTOStartLogic>(Inactive::Include).OnPointerDownEvent.Invoke();
  }
  Values().gameOver.SetMyValue(true);
  core::DebugController::Instance()->FireGameSuccess();
}

void SkipLevels(int count) {
  // The level is set before the scene is loaded again. From level 7, a count of 10 asks for level
  // 17.
  core::DebugController::Instance()->SetLevel(SafeAdd(Values().playerLevel.Value, count));
  core::RestartScriptableObject::LoadPlayScene();
}

void BuildCheats(Object& root) {
  // One above the debug panel, so that the cheats cover it when both are open.
  MakeCanvas(root, gameplay::order::kDebug + 1);
  ui::Dimmer(root);
  const auto panel = ui::Panel(root, "Panel").Centered({800, 800});
  ui::Title(panel, "CHEATS");
  const auto close = [&root] { root.SetActive(false); };
  ui::CloseButton(panel, "CloseDebugCheats").OnClick(root, close);

  Object& column = ui::Column(panel, "Cheats").Padded({0, 50, 0, 0});
  const auto add = [&](std::string name, ui::Words words, Action cheat) {
    // Each button has two handlers, one that closes the sheet and one that runs the cheat, so a
    // cheat need not close it itself.
    ui::TextButton(column, std::move(name), std::move(words))
        .Sized({660, 130})
        .OnClick(root, close)
        .OnClick(root, std::move(cheat));
  };
  add("DebugWin", "Win this level", WinLevel);
  add("DebugPreviousLevel", "Previous level", [] { SkipLevels(-1); });
  add("DebugNextLevel", "Next level", [] { SkipLevels(1); });
  add("DebugSkipLevels", "Ten levels on", [] { SkipLevels(10); });
}

}  // namespace

void BuildDebugTools(GameScene& scene) {
  auto& view = scene.AddManager<FeaturesDebugPanelView>("DebugGesture");
  // The panel's close button keeps a reference to this view, so the view must live at least as
  // long as the panel.
  view.panelPrefab = {"DebugPanel", [&view](Object& root) { BuildPanel(root, view); }};
  // Under the coin counter, so that holding it on the menu does not start the level.
  ui::Box(scene.preStart, "DebugCorner", kWhite.WithAlpha(0))
      .Blocking()
      .Sized({216, 170})
      .At(ui::kTopRight, {-108, -85});

  auto& manager = Require<gameplay::GameManager>();
  manager.cheatsUiPrefab = {"DebugCheats", BuildCheats};
  manager.InjectGameCheatsInVSDebug();
}

}  // namespace dorvent::screens
