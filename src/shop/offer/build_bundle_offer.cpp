/*
 * Creates the bundle's manager with its badge and page controllers, links them by handles, and
 * subscribes the manager to the events that drive it. Without the feature or a ShopData, nothing
 * is built. The shop data's Initialize event then starts the schedule through Setup.
 */
#include "shop/offer/build_bundle_offer.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "engine/ui/kit.h"
#include "screens/menu/coin_display.h"
#include "shop/knives/shop_data.h"
#include "shop/offer/iap_prompt_offer_badge_controller.h"
#include "shop/offer/iap_prompt_offer_manager.h"
#include "shop/offer/iap_prompt_offer_page_controller.h"
#include "shop/offer/offer_views.h"

namespace dorvent::shop {
namespace {

using Manager = IAPPromptOfferManager;

void AddBadge(GameScene& scene, Manager& manager) {
  // The controller sits on the manager's object and not on the badge, so hiding the badge does not
  // disable the component that runs its countdown.
  auto& controller = manager.object().Add<IAPPromptOfferBadgeController>();
  const auto badge = ui::Badge(scene.rightBadges, "BundleBadge", "🛍️", "")
                         .Hidden()
                         .OnClick(controller, &IAPPromptOfferBadgeController::OnClick_Badge);
  ui::Widget(badge.icon->object()).Wiggling();
  ui::NotificationDot(badge, "%");
  controller.panelObject = badge;
  controller.timeText = badge.label;
  manager.badgeController = controller;
}

}  // namespace

void BuildBundleOffer(GameScene& scene) {
  const auto knives = Find<ShopData>(Inactive::Include);
  if (!core::IsPromptOfferActive() || !knives) return;

  auto& manager = scene.AddManager<Manager>("BundleOffer");
  manager.playerHolderTransform = scene.knife;
  AddBadge(scene, manager);

  auto& page = manager.object().Add<IAPPromptOfferPageController>();
  // The view is chosen once here, but the manager asks for the mode again at each decision, so the
  // mode has to stay the same throughout a scene.
  page.view = manager.IsFullPageActive() ? OfferPage(page) : OfferPopup(page);
  page.coinAnimationTarget = Require<screens::CoinDisplay>(Inactive::Include).icon;
  manager.pageController = page;

  // Subscribed last, because Setup may use the badge and page controllers straight away.
  knives->Initialize.Add(manager, &Manager::Setup);
  core::Listen(Events().OnLevelStart, manager, &Manager::OnGameStarted);
  core::Listen(Events().onProgressScreenClosed, manager,
               &Manager::OnExitFirstKnifeUnlockProgressScreen);
}

}  // namespace dorvent::shop
