/*
 * Puts the trail shop together: the manager, the trails on the knife, the screen with its flying
 * preview, and a way in. The shared shop page supplies the layout, which is then filled with the
 * trail grid, the video button and the opening animation. The way in is a menu tab if there is
 * one, and otherwise a badge with a close button on the screen. The screen must exist before the
 * way in is added.
 */
#include "shop/trails/build_trail_shop.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/localization/localized.h"
#include "engine/render/offstage.h"
#include "screens/adverts/rv_button_view.h"
#include "screens/menu/coin_display.h"
#include "shop/extra_money/build_extra_money.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/shop_data.h"
#include "shop/page/shop_page.h"
#include "shop/trails/preview_flight.h"
#include "shop/trails/trail_shop_controller.h"
#include "shop/trails/trail_shop_shop_screen.h"
#include "shop/trails/trail_view.h"

namespace dorvent::shop {
namespace {

using screens::MenuTab;

// Three across with two gaps take 3 * 301 + 32 = 935 of the 936 that the card has between its
// margins.
const Vec2 kTileSize{301, 212};
constexpr float kGap = 16;
/// Units up the blade from a knife's pivot.
constexpr float kKnifeMiddle = 0.55f;

void AddPreview(const ShopPage& page, TrailShopShopScreen& screen) {
  // Inactive while it is put together: PreviewFlight turns its rotor as soon as it is enabled, and
  // that is set only further down.
  Object& flight = NewObject("TrailPreview").SetActive(false);
  flight.Add<Offstage>();
  Object& rotor = flight.AddChild("Rotor");
  flight.Add<PreviewFlight>().rotor = rotor;
  // Hung lower by that much, so that the knife flips about the middle of its blade and not about
  // its pivot.
  screen.knifeParent = rotor.AddChild("KnifeParent").SetLocalPosition(-kUp * kKnifeMiddle);

  const auto preview = page.preview;
  preview->subject = flight;
  preview->rotation = {0, 90, 0};
  // The shared page sets a sway of 50; here the flip is the movement.
  preview->sway = 0;
  preview->zoom = 0.7f;
  // The trail needs room behind the knife, and beyond the reach of its tip.
  ui::FitToSize(ui::RectOf(page.stage), [preview](Vec2 stage) {
    // A quarter taller than the stage, up to 720, which is reached at a stage height of 576.
    preview.Sized({stage.x, std::min(stage.y * 1.25f, 720.0f)});
  });
  screen.preview = preview;
  screen.caption = page.caption;
}

TrailShopShopScreen& AddScreen(GameScene& scene) {
  const ShopPage page =
      BuildShopPage(scene, "TrailShop", Localized("menu.tab.trails"), MenuTab::Trails);
  auto& screen = page.root.Add<TrailShopShopScreen>();
  AddPreview(page, screen);

  // The 190 at the bottom clears the row of buttons, which reaches up to 108 + 130 / 2 = 173.
  screen.content = ui::Grid(page.card, "Trails", 3, kTileSize, kGap).Stretched({32, 30, 32, 190});
  const auto watch = VideoCoinsButton(page.buttons, "WatchTrailMoney")
                         .OnClick(screen, &TrailShopShopScreen::OnRvClicked);
  screen.rvButton = screens::RvButton::AddTo(watch);
  screen.coinEndPosition = Require<screens::CoinDisplay>(Inactive::Include).icon;

  auto& popIn = screen.content->Add<core::UiScaleAnimationView>();
  popIn.fromMultiplier = 0.85f;
  popIn.duration = 0.25f;
  screen.animationSequenceController = page.root.Add<core::AnimationSequenceController>();
  screen.animationSequenceController->sequence = {popIn};
  // Invisible, but it takes the touches meant for what lies under it while it is shown.
  screen.blocker = ui::Box(page.root, "Blocker", kClear).Stretched().Blocking().Hidden();
  return screen;
}

void AddEntrance(GameScene& scene, TrailShopController& shop) {
  TrailShopShopScreen& screen = *shop.trailShopShopScreen;
  const auto open = [&shop] { shop.OpenShop(); };
  const auto close = [&screen] { screen.OnCloseClicked(); };
  // With a tab, the menu opens and closes the shop, and trailShopMainMenuScreen is not assigned.
  // Both callbacks hold references, so the shop and its screen must outlive the binding.
  if (screens::BindTab(MenuTab::Trails, shop, open, close)) return;

  const auto badge =
      ui::Badge(scene.leftBadges, "TrailShopButton", "🌈", Localized("menu.tab.trails")).Hidden();
  shop.trailShopMainMenuScreen = badge.Add<TrailShopMainMenuScreen>();
  badge.OnClick(*shop.trailShopMainMenuScreen, &TrailShopMainMenuScreen::OnOpenClicked);
  AddShopCloseButton(screen.object(), "CloseTrailShop").OnClick(screen, close);
  // The close button was added after the blocker and would lie above it, so the blocker is moved
  // back to the end.
  screen.blocker->SetSiblingIndex(screen.object().childCount() - 1);
}

}  // namespace

void BuildTrailShop(GameScene& scene) {
  // Inactive objects count too, so a knife shop that is still hidden is found.
  if (!Find<ShopData>(Inactive::Include)) return;

  auto& shop = scene.AddManager<TrailShopController>("TrailShop");
  shop.playerHolder = scene.knife;
  AddTrails(*scene.knife);
  // From here on the shop hears of weapon changes through this subscription.
  Require<PlayerWeaponChanger>(Inactive::Include)
      .Update.Add(shop, &TrailShopController::OnWeaponUpdate);
  shop.trailShopShopScreen = AddScreen(scene);
  AddEntrance(scene, shop);
}

}  // namespace dorvent::shop
