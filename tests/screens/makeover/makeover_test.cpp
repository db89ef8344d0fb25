/*
 * Assembles the main menu under a chosen tab bar and checks what a player sees of it as tabs,
 * pages, popups and shops come and go. A test calls BuildScene first, since that is what fills
 * `manager` and `bound`. It then drives the menu by clicks or by calls to the manager, and reads
 * the result from the visible texts and buttons, the promo's state and the callbacks logged in
 * `calls`. Some changes take time to finish, so seconds are run before they are checked.
 */
#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "engine/scene/template.h"
#include "engine/ui/sight.h"
#include "gameplay/level/level_generation.h"
#include "screens/makeover/main_screen_remake_ui_button.h"
#include "screens/makeover/menu_tabs.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/menu/build_menu.h"
#include "services/screen_services.h"
#include "support/engine_test.h"

namespace dorvent::screens {
namespace {

using testing::ElementsAre;

struct Promo final : Component, services::PromoService {
  bool shown = true;

  void Show() override { shown = true; }
  void Hide() override { shown = false; }
};

enum class Bar { None, Older, MadeOver };

class Makeover : public test::EngineTest {
 protected:
  /// With a knife shop behind its tab, and no trail shop.
  void BuildScene(Bar bar) {
    // Both switches are written before the scene is assembled, and at most one is on: Bar::None
    // leaves both off, which gives the classic menu.
    Shared<core::RemoteConfiguration>().S6Config.IsUIMakeoverEnabled = bar == Bar::MadeOver;
    Shared<core::RemoteConfiguration>().S4Config.IsMainScreenRemakeUIEnabled = bar == Bar::Older;
    Assemble([&] {
      GameScene scene;
      scene.knife = NewObject("Knife");
      scene.knife->AddChild("Model");
      scene.AddManager<gameplay::LevelGeneration>("Level").settings = gameplay::LoadLevelSettings();
      BuildMenu(scene);
      bound = BindTab(
          MenuTab::Knives, scene.menu, [&] { calls.emplace_back("open"); },
          [&] { calls.emplace_back("close"); });
    });
    manager = UIMakeoverManager::Instance();
    RunSeconds(1);
  }

  static bool Sees(std::string_view button) { return ui::Look().FindButton(button) != nullptr; }
  static bool SeesWholeMenu() {
    const ui::Sight sight = ui::Look();
    return sight.ShowsText("LEVEL 1") && sight.ShowsText("TAP TO FLIP") && sight.ShowsText("0");
  }

  // Hides the base class's Click, so the call inside must stay qualified or it would call itself
  // without end. The half second lets the tab's change finish before the test looks.
  void Click(std::string_view button) {
    EngineTest::Click(button);
    RunSeconds(0.5);
  }

  // Made with the fixture, so the promo already exists when BuildScene assembles the menu.
  const Promo& promo = NewObject("Promo").Add<Promo>();
  Handle<UIMakeoverManager> manager;
  std::vector<std::string> calls;
  bool bound = false;
};

// Adds the parameter in a subclass, so that Makeover itself stays usable with plain TEST_F.
class TabBars : public Makeover, public testing::WithParamInterface<Bar> {};

TEST_P(TabBars, LeadToWhatIsBoundAndBackAndShowNothingElse) {
  BuildScene(GetParam());
  EXPECT_TRUE(bound);
  EXPECT_FALSE(Sees("TabTrails"));
  const Object& home = FindTab(MenuTab::Home)->object();
  const Object& knives = FindTab(MenuTab::Knives)->object();
  EXPECT_GT(home.localScale().y, 1);

  Click("TabKnives");
  EXPECT_THAT(calls, ElementsAre("open"));
  EXPECT_GT(knives.localScale().y, 1);
  EXPECT_EQ(home.localScale().y, 1);
  EXPECT_FALSE(promo.shown);

  Click("TabHome");
  EXPECT_THAT(calls, ElementsAre("open", "close"));
  EXPECT_TRUE(promo.shown);
  EXPECT_TRUE(SeesWholeMenu());

  SetTabAvailable(MenuTab::Knives, false);
  EXPECT_FALSE(Sees("TabKnives"));
}

INSTANTIATE_TEST_SUITE_P(Both, TabBars, testing::Values(Bar::Older, Bar::MadeOver));

TEST_F(Makeover, PagesAndPopupsClearTheMenuAndGiveItBack) {
  BuildScene(Bar::MadeOver);
  manager->OnFullScreenPageOpen(true);
  EXPECT_THAT(ui::Look().texts, testing::IsEmpty());
  EXPECT_FALSE(Sees("TabHome") || promo.shown);
  manager->OnFullScreenPageClose();
  RunSeconds(1);
  EXPECT_TRUE(SeesWholeMenu() && Sees("TabHome"));
  EXPECT_TRUE(promo.shown) << "the second hide is called off";

  manager->OnPopupTabOpen();
  EXPECT_THAT(ui::Look().texts, testing::IsEmpty());
  manager->OnPopupTabClose();
  EXPECT_TRUE(SeesWholeMenu() && Sees("TabHome") && promo.shown);
}

TEST_F(Makeover, TheClassicMenuHasNoTabsAndPagesLeaveItAlone) {
  BuildScene(Bar::None);
  // BindTab returns false when there is no tab bar to bind to.
  EXPECT_FALSE(bound || Sees("TabHome"));
  manager->OnFullScreenPageOpen(true);
  manager->OnPopupTabOpen();
  EXPECT_TRUE(SeesWholeMenu() && promo.shown);
}

TEST_F(Makeover, TheTrailShopsKnifeOnlyStandsInWhileThatShopIsOpen) {
  BuildScene(Bar::MadeOver);
  manager->trailShopKnife = NewObject("TrailKnife").SetActive(false);
  const Object& model = manager->playerHolderTransform->child(0);
  for (const double openSeconds : {0.5, 1.5}) {
    manager->OnTrailShopEnable();
    RunSeconds(openSeconds);
    EXPECT_EQ(model.active(), openSeconds < 1);
    manager->OnTrailShopHide();
    RunSeconds(2);
    EXPECT_TRUE(model.active());
    EXPECT_FALSE(manager->trailShopKnife->active());
  }
}

TEST_F(Makeover, ACountedRewardKeepsCoinsEarnedMeanwhile) {
  BuildScene(Bar::MadeOver);
  manager->GiveCurrencyWithAnimation(2000, {});
  RunSeconds(0.2);
  // The 5 coins arrive while the 2,000 are still being counted up. A count that ended by writing
  // its own total would show 2,000.
  Coins().Add(5);
  RunSeconds(1);
  EXPECT_TRUE(ui::Look().ShowsText("2,005"));
}

}  // namespace
}  // namespace dorvent::screens
