#include "gameplay/knife/tap_logic.h"

#include "core/events/game_event.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"
#include "services/bonus_services.h"
#include "services/liveops_services.h"
#include "services/screen_services.h"
#include "services/shop_services.h"

namespace dorvent::gameplay {
namespace {

constexpr float kDeafSeconds = 0.5f;

}  // namespace

void TapLogic::StartListenForTap() {
  if (auto wheel = Find<services::WheelOfFortuneService>()) wheel->EnableCanvas();
  if (auto promo = Find<services::PromoService>()) promo->Hide();
  if (auto pickups = Find<services::PickupEventsService>()) pickups->OnExitMainMenu({});
  if (auto trails = Find<services::TrailShopService>()) trails->OnExitMainMenu();
  for (const Handle<Object>& shown : {PreStartScreen, InGameScreen, ShopButton, Money}) {
    if (shown) shown->SetActive(false);
  }
  startListenForTap = true;
  AwaitFirstTap();
}

void TapLogic::OnRestartLevel() {
  KnifeStopper->object().GetComponent<KnifeCollisionChecker>()->ResetWheelLevel();
  AwaitFirstTap();
}

void TapLogic::OnPointerDown(const Finger& /*finger*/) {
  if (!startListenForTap || Time::Now() < tapDelay) return;
  if (!std::exchange(initialKick, true)) {
    if (LevelStartRequestEvent) LevelStartRequestEvent->RaiseEmpty();
    object().child(0).SetActive(false);
  }
  KnifeStopper->object().GetComponent<KnifeMover>()->Go();
}

void TapLogic::OnEnable() {
  tapDelay = Time::Now() + kDeafSeconds;
}

void TapLogic::Update() {
  if (!startListenForTap || !initialKick) return;
  object().child(0).SetActive(KnifeStopper->object().GetComponent<KnifeMover>()->stopped());
}

void TapLogic::AwaitFirstTap() {
  initialKick = false;
  object().child(0).SetActive(true);
}

}  // namespace dorvent::gameplay
