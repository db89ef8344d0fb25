/*
 * Puts the wheel of fortune together: manager, win panel and configs first, then, if the feature
 * is on, its canvases, pay panel, entrance badge and event bindings. The events live in one
 * component on the manager's object. The tap area, the panels and the level raise them through
 * plain pointers, and Wire decides what each one leads to. Wire has to come last, since it uses
 * the win panel and the tap area that the earlier steps made.
 */
#include "bonus/wheel_of_fortune/build_wheel_of_fortune.h"

#include "bonus/wheel_of_fortune/wheel_level.h"
#include "bonus/wheel_of_fortune/wheel_level_controller.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_views.h"
#include "core/events/game_event_listeners.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "gameplay/knife/knife_stopper.h"
#include "gameplay/knife/tap_logic.h"
#include "gameplay/level/level_generation.h"
#include "liveops/rewards/reward_catalogue.h"
#include "liveops/rewards/reward_handler.h"
#include "services/liveops_services.h"

namespace dorvent::bonus {
namespace {

/// Under the wheel's pictures, over the course and the menu.
constexpr int kUiOrder = gameplay::order::kPopup;
/// From the claim to the course, while the coins fly.
constexpr float kBackToCourseSeconds = 1.5f;
/// Hides the move from the course down to the wheel.
constexpr int kFadeOrder = gameplay::order::kCurtain - 1;

/// The scene's bindings of the wheel: each event and what listens to it.
class WheelOfFortuneEvents final : public Component {
 public:
  // Others keep the addresses of these members: the configs, the level template, the tap logic and
  // both panels. This component therefore has to live as long as any of them can raise an event.
  core::GameEvent paidForEntrance;
  core::GameEvent levelStartRequest;
  core::GameEvent hit;
  core::GameEvent won;
  core::GameEvent claimed;
  core::GameEvent retry;
  core::GameEvent exitMainMenu;
  core::GameEvent enterMainMenu;
};

// Lends the scene's own start screen, counters, shop button and knife to a second tap logic. The
// knife must exist by now, as it is used without a test. The area stays inactive until the
// manager's start event.
gameplay::TapLogic& BuildTapArea(Object& uiCanvas, GameScene& scene) {
  const auto area = ui::Node(uiCanvas, "WheelOfFortuneTapArea").Stretched();
  // Its first child is the hint, which the first tap hides.
  ui::Label(area, "TapHint", Localized("level.tap_to_throw"), 92)
      .At(ui::kBottom, {0, 300})
      .Pulsing();
  auto& logic = area.Add<gameplay::TapLogic>();
  logic.PreStartScreen = scene.preStart;
  logic.InGameScreen = scene.hud;
  logic.ShopButton = scene.events;
  logic.Money = scene.currency;
  logic.KnifeStopper = scene.knife->GetComponent<gameplay::KnifeStopper>();
  area.object().SetActive(false);
  return logic;
}

// Built hidden and handed to the manager, which holds it as CanvasFade.
Object& BuildFade() {
  const auto canvas = ui::ScreenCanvas("WheelOfFortuneFade", kFadeOrder);
  ui::Box(canvas, "Fade", kBlack, 0).Stretched().Blocking();
  canvas.object().SetActive(false);
  return canvas;
}

// Captures the manager and the tap logic by reference, so both must outlive the bindings made
// here. Each lambda is registered with the manager or the tap logic as its owner.
void Wire(WheelOfFortuneManager& manager, WheelOfFortuneEvents& events, gameplay::TapLogic& tap) {
  core::Listen(events.paidForEntrance, manager, &WheelOfFortuneManager::OnPaidForEntrance);
  core::Listen(events.levelStartRequest, manager, &WheelOfFortuneManager::OnLevelStartRequest);
  core::Listen(events.retry, manager, &WheelOfFortuneManager::RestartLevel);
  // Back to the course once the coins have flown into the counter.
  core::Listen(manager.object(), events.claimed).OnRaiseEmpty.Add(manager, [&manager, &tap] {
    // Listening ends before the area goes inactive, the reverse of the order in which the start
    // event sets them up. The money counter is shown at once so that the coins have somewhere to
    // fly during the wait.
    tap.DisableTabListening();
    tap.object().SetActive(false);
    if (tap.Money) tap.Money->SetActive(true);
    manager.CallAfter(kBackToCourseSeconds, [&manager] { manager.ReturnMainScene(); });
  });
  // Dereferenced here, so the manager's win panel must be set before Wire is called.
  core::Listen(events.won, *manager.WinPanel, &WinPanel::Show);
  // The knife stays where it stuck.
  core::Listen(manager.object(), events.hit).OnRaiseEmpty.Add(tap, [&tap] {
    tap.DisableTabListening();
  });
  core::Listen(manager.object(), events.hit).OnRaiseEmpty.Add(manager, [] {
    core::RequestSound("stab");
    core::RequestSound("win");
  });
  core::Listen(manager.object(), manager.GameStartEvent).OnRaiseEmpty.Add(tap, [&tap] {
    // The area is made active before it starts to listen.
    tap.object().SetActive(true);
    tap.StartListenForTap();
  });
  core::Listen(manager.object(), manager.RestartEvent)
      .OnRaiseEmpty.Add(tap, &gameplay::TapLogic::OnRestartLevel);
  core::Listen(manager.object(), manager.RestartEvent).OnRaiseEmpty.Add(manager, [&manager] {
    // There may be no wheel level when a restart is raised; then only the tap logic restarts.
    if (manager.wheelLevelController) manager.wheelLevelController->LevelRestart();
  });
  core::Listen(manager.object(), events.exitMainMenu).OnRaiseEmpty.Add(manager, [] {
    // Looked up at each raise, so the service may appear after the wheel is built, or be absent
    // altogether. The same goes for the way back to the menu.
    if (auto pickups = Find<services::PickupEventsService>()) pickups->OnExitMainMenu({});
  });
  core::Listen(manager.object(), events.enterMainMenu).OnRaiseEmpty.Add(manager, [] {
    if (auto pickups = Find<services::PickupEventsService>()) pickups->OnEnterMainMenu({});
  });
}

}  // namespace

void BuildWheelOfFortune(GameScene& scene) {
  auto& manager = scene.AddManager<WheelOfFortuneManager>("WheelOfFortuneManager");
  // The piggy bank's level flag, which its video sets.
  manager.isPiggyBankLevel = &Values().isPiggybankLevel;
  auto& events = manager.object().Add<WheelOfFortuneEvents>();
  // Created before the feature test below, on an object of its own, so the manager has its panel
  // and prize list even with the wheel switched off.
  auto& panel = NewObject("WheelOfFortuneWinPanel").Add<WinPanel>();
  panel.SkinRewards = &Shared<liveops::RewardCatalogue>().Category("WheelOfFortuneKnives");
  panel.SkinRewardHandler = liveops::RewardHandler::Instance();
  manager.WinPanel = panel;

  // Both configs get the same bindings, so the manager can use either without further wiring. They
  // are shared, while the events belong to this scene's manager, so the pointers are set anew
  // whenever the scene is built.
  auto& configs = Shared<WheelOfFortuneConfigAsset>();
  for (WheelOfFortuneConfig* config :
       {&configs.wheelOfFortuneConfig, &configs.wheelOfFortuneConfigEconomyBalance}) {
    config->PlayerLevel = &Values().playerLevel;
    config->OnExitMainMenu = &events.exitMainMenu;
    config->OnEnterMainMenu = &events.enterMainMenu;
    // Both level templates report to the same two events, whichever of them is used.
    config->Level = WheelLevel({.hit = &events.hit, .won = &events.won});
  }
  manager.wheelOfFortuneConfig = &configs.wheelOfFortuneConfig;
  manager.wheelOfFortuneConfigEconomyBalance = &configs.wheelOfFortuneConfigEconomyBalance;
  // From here on everything belongs to the playable wheel. With the feature off there is no
  // canvas, no pay panel, no badge, and none of the listeners that Wire adds.
  if (!FeatureManager::Config().WheelOfFortune.IsEnabled()) return;

  manager.PlayerHolder = scene.knife;
  // Inactive objects are searched too. If the camera is not found, both the follower and the
  // camera handle stay empty.
  manager.PlayerFollower = FindObject("FollowCamera", Inactive::Include);
  if (manager.PlayerFollower)
    manager.PlayerCamera = manager.PlayerFollower->GetComponent<VirtualCamera>();
  manager.KnifeStart = NewObject("WheelOfFortuneKnifeStart");
  manager.targetsHolder = Require<gameplay::LevelGeneration>(Inactive::Include).targetsHolder;
  manager.CanvasFade = BuildFade();

  const auto canvas = ui::ScreenCanvas("WheelOfFortune", kUiOrder);
  manager.UICanvas = canvas.object();
  gameplay::TapLogic& tap = BuildTapArea(canvas, scene);
  tap.LevelStartRequestEvent = &events.levelStartRequest;

  auto& pay = canvas.object().Add<PayPanel>();
  // Both looks are built up front, because the panel chooses between them each time it is shown.
  pay.classic = BuildPayView(canvas, /*madeOver=*/false, pay);
  pay.madeOver = BuildPayView(canvas, /*madeOver=*/true, pay);
  pay.OnPaidForEntrance = &events.paidForEntrance;
  manager.PayPanel = pay;

  // The panel itself dates from before the feature test; only now does it get something to show,
  // and events to raise.
  panel.classic = BuildWinView(canvas, /*madeOver=*/false, panel);
  panel.madeOver = BuildWinView(canvas, /*madeOver=*/true, panel);
  panel.OnClaimedEvent = &events.claimed;
  panel.OnRestartEvent = &events.retry;

  // Starts hidden, so the badge appears only once something shows it.
  manager.EntranceButton =
      ui::Badge(scene.rightBadges, "WheelOfFortuneButton", kWheelPicture, Localized("wheel.badge"))
          .OnClick(manager, &WheelOfFortuneManager::OnMainButton)
          .Hidden()
          .object();
  Wire(manager, events, tap);
}

}  // namespace dorvent::bonus
