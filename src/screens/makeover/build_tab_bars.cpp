/*
 * Builds the menu's bottom bar with tabs for knives, home and trails. The made-over bar's canvas
 * and controller are created in any case and given to the manager, but tabs are added for that
 * bar, for the older one or for neither, depending on the switches. A tap runs MakeActive, which
 * passes the tab's sibling index to the TabBarController above it; the onActive and onInactive
 * callbacks bound here carry out what opening or leaving a tab means.
 */
#include "screens/makeover/build_tab_bars.h"

#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "screens/makeover/main_screen_remake_ui_button.h"
#include "screens/makeover/main_screen_remake_ui_controller.h"
#include "screens/makeover/menu_tabs.h"
#include "screens/makeover/refresh_content_size_filter.h"
#include "screens/makeover/ui_makeover_main_menu_controller.h"
#include "screens/makeover/ui_makeover_manager.h"

namespace dorvent::screens {
namespace {

using TabButton = MainScreenRemakeUIButton;

// The strip colour is also that of a closed tab, so closed tabs blend into the bar.
struct BarColors {
  Color strip;
  Color openTab;
};

// The controller sits on the canvas itself, above the tabs, where they find it with
// GetComponentInParent.
template <class Controller>
Controller& AddBar(GameScene& scene, std::string name) {
  const auto canvas = ui::ScreenCanvas(scene.menu, std::move(name), gameplay::order::kTabBar);
  auto& bar = canvas.Add<Controller>();
  bar.menuButtonsCanvas = canvas;
  return bar;
}

TabButton& AddTab(Object& holder, std::string name, const ui::Sprite& icon, ui::Words caption,
                  BarColors colors) {
  const auto button =
      ui::TapArea(holder, std::move(name)).Pivot(ui::kBottom).Sized({360, kTabBarHeight});
  auto& tab = button.Add<TabButton>();
  button.OnClick(tab, &TabButton::MakeActive);
  tab.rectTransform = button;
  tab.backgroundActive = colors.openTab;
  tab.backgroundInActive = colors.strip;
  tab.background = ui::Box(button, "Plate", colors.strip, 40).Stretched({18, 0});
  // Keeps the first two corner radii and sets the other two to zero.
  tab.background->radii *= Vec4(1, 1, 0, 0);
  tab.background->bleeds = true;

  const auto content = ui::Node(button, "Holder");
  tab.holderParentRect = content;
  tab.inactiveParent = ui::Picture(content, "Closed", icon, 104);
  // Hidden to match the closed state the tab starts in; SetVisualState swaps Open and Closed.
  const auto open = ui::Node(content, "Open").Hidden();
  ui::Picture(open, "Icon", icon, 94).At({0, 16});
  ui::Label(open, "Caption", std::move(caption), 36).Sized({250, 48}).At({0, -56});
  tab.activeParent = open;
  // Belongs to the holder, not to Closed or Open, so the mark can show in both states.
  tab.notificationImage = ui::NotificationDot(content).At({78, 38}).Hidden();
  return tab;
}

/// The shops' tabs stay inactive until a shop binds itself to them.
std::vector<Handle<TabButton>> AddTabs(TabBarController& bar, BarColors colors) {
  const auto strip =
      ui::Node(bar.object(), "Strip").Pivot(ui::kBottom).Across(ui::kBottom, 0, kTabBarHeight);
  // It reaches down behind the banner, so that no gap opens when the banner goes.
  const auto back = ui::Box(strip, "Back", colors.strip, 0).Stretched({0, 0, 0, -400}).Blocking();
  back->bleeds = true;
  Object& holder = ui::Node(strip, "Tabs");
  bar.menuButtonsRectTransform = strip;
  bar.menuButtonsHolderTransform = holder;
  bar.menuButtonsContentSizeFitterRefresher = holder.Add<RefreshContentSizeFilter>();

  // The order of these three calls sets the sibling index that a tap passes on, and the returned
  // list has the same order: knives 0, home 1, trails 2.
  TabButton& knives = AddTab(holder, "TabKnives", "🔪", Localized("menu.tab.knives"), colors);
  TabButton& home = AddTab(holder, "TabHome", "🏠", Localized("menu.tab.home"), colors);
  TabButton& trails = AddTab(holder, "TabTrails", "✨", Localized("menu.tab.trails"), colors);
  home.onActive.Add(home, &TabButton::OnBackHome);
  for (TabButton* shop : {&knives, &trails}) {
    shop->onActive.Add(shop, &TabButton::OnOpenTab);
    shop->object().SetActive(false);
  }
  return {knives, home, trails};
}

void AddMadeOverTabs(UIMakeoverMainMenuController& bar, UIMakeoverManager& manager) {
  bar.buttonsManager->buttonList = AddTabs(bar, {ui::kInk, ui::kBlue});
  bar.menuButtonsHolderTransform->Add<ui::Layout>(ui::LayoutRules{.shareSpace = true});

  // FindTab's result is dereferenced unchecked, so the tabs have to be built first.
  TabButton& knives = *FindTab(MenuTab::Knives);
  knives.onActive.Add(manager, &UIMakeoverManager::OnShopEnable);
  knives.onInactive.Add(manager, &UIMakeoverManager::OnShopHide);
  TabButton& trails = *FindTab(MenuTab::Trails);
  trails.onActive.Add(manager, &UIMakeoverManager::OnTrailShopEnable);
  trails.onInactive.Add(manager, &UIMakeoverManager::OnTrailShopHide);
}

void AddOlderBar(GameScene& scene) {
  auto& bar = AddBar<MainScreenRemakeUIController>(scene, "OlderTabBar");
  // It scales its tabs whole, so they must keep their shape.
  bar.menuButtonsScalingAnimationTarget = Vec3(1.1f);
  // The returned list is dropped, and no shop callbacks are bound to UIMakeoverManager as they are
  // for the made-over bar.
  AddTabs(bar, {kWhite, ui::kSky});
}

}  // namespace

void BuildTabBars(GameScene& scene, UIMakeoverManager& manager) {
  auto& bar = AddBar<UIMakeoverMainMenuController>(scene, "TabBar");
  // Needed before AddMadeOverTabs, which stores the tab list through it.
  bar.buttonsManager = bar.object().Add<UIMakeoverMainMenuButtonsManager>();
  manager.mainMenuController = bar;
  if (UIMakeoverManager::IsFeatureActive()) {
    AddMadeOverTabs(bar, manager);
  } else if (FeatureManager::Config().MainScreenRemakeUI.IsEnabled()) {
    AddOlderBar(scene);
  }
}

}  // namespace dorvent::screens
