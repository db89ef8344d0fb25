#include "bonus/wheel_of_fortune/build_wheel_of_fortune.h"

#include <array>

#include "bonus/wheel_of_fortune/wheel_level_controller.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "bonus/wheel_of_fortune/wheel_part_handler.h"
#include "core/events/game_event_listeners.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/movement/rotate.h"
#include "core/physics/layers.h"
#include "core/sound/sounds.h"
#include "core/values/game_values.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_stopper.h"
#include "gameplay/knife/tap_logic.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/level/world_holder.h"
#include "gameplay/tags.h"
#include "gameplay/worlds/landscape.h"
#include "gameplay/worlds/scenery.h"
#include "liveops/rewards/reward_catalogue.h"
#include "liveops/rewards/reward_handler.h"
#include "services/liveops_services.h"

namespace dorvent::bonus {
namespace {

constexpr int kSegments = 10;
/// Segments without a prize, which only blink. The others take the config's prizes in turn.
constexpr std::array<int, 2> kBlankSegments{2, 7};
/// In the level, from the track under the knife's start.
const Vec3 kHub(0, 8, 12);
/// Frames the knife's start and the wheel together.
const Vec3 kCameraPlace(7.5f, 9, -21);
const Vec3 kCameraAim(0, 5, 4);
/// What the close-up looks at, from the effect in front of the hub.
const Vec3 kCloseUpAim(0, 1.5f, 1.5f);
/// The middle of a segment's prize, from the hub.
constexpr float kPrizeRadius = 4.15f;
/// Under the wheel's pictures, over the course and the menu.
constexpr int kUiOrder = gameplay::order::kPopup;
/// From the claim to the course, while the coins fly.
constexpr float kBackToCourseSeconds = 1.5f;
/// Hides the move from the course down to the wheel.
constexpr int kFadeOrder = gameplay::order::kCurtain - 1;
const Vec2 kPayPanelSize(860, 1180);
const Vec2 kWinPanelSize(860, 1200);
const ui::ModelPicture kWheelPicture{"bonus/fortune_wheel_icon", {0, 0, 0}};

struct SegmentColors {
  std::uint32_t face;
  std::uint32_t inlay;
};
constexpr std::array<SegmentColors, 4> kPrizeColors{
    {{0xff5d8f, 0xfff3cf}, {0x35b6ff, 0xfff3cf}, {0xffd23f, 0xffffff}, {0x8a6cff, 0xfff3cf}}};
constexpr SegmentColors kBlankColors{0x4a5c9c, 0x3b4a80};

/// Puts a knife that has left the wheel level back at its start.
class WheelLevelBounds final : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider& other) override {
    if (!other.object().GetComponentInParent<gameplay::KnifeCollisionChecker>()) return;
    if (Values().gameOver.Value) return;
    if (const auto manager = WheelOfFortuneManager::Instance()) manager->StartLevel(true);
  }
};

/// The fairground around the wheel, which follows the level's height.
class Fairground final : public Component {
 private:
  void OnCreate() override {
    const gameplay::WorldHolder& world = gameplay::LoadWorld("fortune");
    gameplay::Scenery& scenery =
        gameplay::SpawnLandscape(world, object().position().y - gameplay::kGroundDepth,
                                 static_cast<std::uint64_t>(Values().playerLevel.Value));
    scenery.object().SetParent(&object());
  }
};

bool IsBlank(int segment) {
  return std::ranges::find(kBlankSegments, segment) != kBlankSegments.end();
}

void AddPrizeLabels(Object& segment, WheelPartHandler& handler) {
  const Vec3 place(0, kPrizeRadius, -0.42f);
  const auto prize = ui::WorldCanvas(segment, "Prize", {250, 300});
  prize.object().SetLocalPosition(place);
  handler.CoinIcon = ui::CoinIcon(prize, 100).At({0, 80}).object();
  handler.Amount = ui::Label(prize, "Amount", "", 96).Sized({250, 120}).At({0, -50});
  const auto knife = ui::WorldCanvas(segment, "Knife", {250, 300});
  knife.object().SetLocalPosition(place);
  ui::Glow(knife, 280, ui::kGold.WithAlpha(0.6f));
  ui::Picture(knife, "KnifePicture", {}, 250).Rotated(-45);
  handler.Canvas = knife.object().GetComponent<ui::Canvas>();
  handler.Canvas->SetEnabled(false);
}

void AddBlankLabel(Object& segment) {
  const auto canvas = ui::WorldCanvas(segment, "Blank", {250, 300});
  canvas.object().SetLocalPosition({0, kPrizeRadius, -0.42f});
  ui::Picture(canvas, "Miss", ui::Icon::Cross, 150).Colored(kWhite.WithAlpha(0.85f));
}

/// Comes closer to the knife in the prize.
void AddCloseUp(Object& effect) {
  const Vec3 place(4.5f, 1.5f, -12);
  Object& closeUp = effect.AddChild("WheelCloseUp").SetLocalPosition(place);
  closeUp.SetLocalRotation(LookRotation(kCloseUpAim - place));
  auto& camera = closeUp.Add<VirtualCamera>();
  camera.priority = 11;
  camera.blendSeconds = 0.35f;
}

/// Confetti and a closer look, from the moment the knife sticks in a prize. It does not turn.
Object& AddWinEffect(Object& holder) {
  Object& effect = holder.AddChild("WinEffect").SetLocalPosition({0, 0, -1.5f});
  effect.Add<ParticleSystem>(ParticleSettings{
      .burst = 120,
      .radius = 1.5f,
      .direction = -kForward,
      .cone = 70,
      .speed = {6, 16},
      .lifetime = {1.2f, 2.2f},
      .gravity = 8,
      .drag = 0.85f,
      .spin = {-500, 500},
      .look = ParticleLook::Confetti,
      .size = {0.3f, 0.55f},
      .colors = {ui::kGold, ui::kGreen, ui::kBlue, Color::Hex(0xff5d8f), Color::Hex(0x8a6cff)}});
  Object& sparks = effect.AddChild("Sparks");
  sparks.Add<ParticleSystem>(ParticleSettings{.rate = 30,
                                              .duration = 1,
                                              .looping = true,
                                              .radius = 6.5f,
                                              .cone = 180,
                                              .speed = {0.5f, 1.5f},
                                              .lifetime = {0.4f, 0.8f},
                                              .look = ParticleLook::Spark,
                                              .size = {0.4f, 0.8f},
                                              .colors = {ui::kGold, kWhite}});
  AddCloseUp(effect);
  effect.SetActive(false);
  return effect;
}

void AddBounds(Object& root) {
  // Beyond the wheel, and under the stage.
  const std::array<std::pair<Vec3, Vec3>, 2> volumes{
      {{{0, 10, kHub.z + 22}, {60, 80, 40}}, {{0, -24, kHub.z}, {80, 30, 120}}}};
  for (const auto& [centre, size] : volumes) {
    Object& volume = root.AddChild("WheelLevelBounds").SetLayer(core::layer::kSensor);
    volume.SetLocalPosition(centre);
    volume.Add<BoxCollider>(size).SetTrigger();
    volume.Add<WheelLevelBounds>();
  }
}

Object& AddWheel(Object& root, WheelLevelController& controller) {
  Object& holder = root.AddChild("FortuneWheel").SetLocalPosition(kHub);
  SpawnModel(holder, "bonus/fortune_stand");
  Object& wheel = SpawnModel(holder, "bonus/fortune_wheel").SetName("Wheel");
  controller.Rotator = wheel.Add<core::Rotate>();

  const auto green = std::make_shared<Material>(
      Material{.color = ui::kGreen, .emission = ui::kGreen * 0.25f, .gloss = 0.5f});
  int prizes = 0;
  for (int i = 0; i < kSegments; ++i) {
    const bool blank = IsBlank(i);
    const SegmentColors colors = blank ? kBlankColors : kPrizeColors[prizes % kPrizeColors.size()];
    const ModelPtr model =
        LoadModel("bonus/fortune_segment", {.colors = {
                                                {"face", Color::Hex(colors.face)},
                                                {"inlay", Color::Hex(colors.inlay)},
                                            }});
    Object& segment = SpawnModel(wheel, *model, fmt::format("WheelPart{}", i));
    segment.SetLocalRotation(Euler(0, 0, -360.0f * static_cast<float>(i) / kSegments));
    segment.SetTag(gameplay::tags::kWheelPart);
    segment.Add<HullCollider>(HullPoints(*model->parts.front().mesh));
    auto& handler = segment.Add<WheelPartHandler>();
    handler.GreenMat = green;
    handler.isTargetPart = !blank;
    if (blank) {
      AddBlankLabel(segment);
      continue;
    }
    AddPrizeLabels(segment, handler);
    controller.Parts.push_back(handler);
    ++prizes;
  }
  controller.WinEffect = AddWinEffect(holder);
  return holder;
}

void AddCamera(Object& root) {
  Object& place = root.AddChild("WheelCamera").SetLocalPosition(kCameraPlace);
  place.SetLocalRotation(LookRotation(kCameraAim - kCameraPlace));
  auto& camera = place.Add<VirtualCamera>();
  camera.priority = 10;
  camera.blendSeconds = 0;
}

/// The wheel level's events, which the level's controller raises.
struct LevelEvents {
  core::GameEvent* hit = nullptr;
  core::GameEvent* won = nullptr;
};

Template WheelLevel(LevelEvents events) {
  return {"WheelOfFortuneLevel", [events](Object& root) {
            auto& controller = root.Add<WheelLevelController>();
            controller.OnHitEvent = events.hit;
            controller.OnWonEvent = events.won;
            root.Add<WheelHolder>().controller = controller;
            root.AddChild("Fairground").Add<Fairground>();
            const gameplay::WorldHolder& world = gameplay::LoadWorld("fortune");
            Instantiate(gameplay::ChunkTemplate("fortune/wheel_level", world.track), &root);
            AddWheel(root, controller);
            AddBounds(root);
            AddCamera(root);
          }};
}

/// The scene's bindings of the wheel: each event and what listens to it.
class WheelOfFortuneEvents final : public Component {
 public:
  core::GameEvent paidForEntrance;
  core::GameEvent levelStartRequest;
  core::GameEvent hit;
  core::GameEvent won;
  core::GameEvent claimed;
  core::GameEvent retry;
  core::GameEvent exitMainMenu;
  core::GameEvent enterMainMenu;
};

PayPanelView BuildPayView(Object& uiCanvas, bool madeOver, PayPanel& panel) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas(
      uiCanvas, madeOver ? "WheelOfFortunePayUIMakeover" : "WheelOfFortunePay", {}, theme);
  PayPanelView view;
  view.root = canvas.object();
  ui::Dimmer(canvas, 0.8f);
  ui::Rays(canvas, 1700, ui::kGold.WithAlpha(0.22f)).At({0, 200}).Spinning(8);

  const auto box = ui::Panel(canvas, "Panel").Centered(kPayPanelSize).At({0, 60});
  ui::Title(box, Localized("wheel.title"), ui::kGold);
  ui::Glow(box, 760, ui::kGold.WithAlpha(0.45f)).At({0, 170});
  ui::Picture(box, "Wheel", kWheelPicture, 560).At({0, 170}).Pulsing(0.03f);
  ui::Sparkles(box, ui::kGold).At({0, 170});
  ui::Paragraph(box, "Caption", Localized("wheel.caption"), 48).Sized({740, 140}).At({0, -225});

  const auto pay = ui::TextButton(box, "WheelOfFortunePay", "", ui::kGreen)
                       .Sized({600, 160})
                       .At(ui::kBottom, {0, 130})
                       .OnClick(panel, &PayPanel::Pay);
  if (madeOver) {
    ui::CoinIcon(pay, 84).At({-210, 6});
    pay.label->object().GetComponent<ui::Rect>()->SetSize({400, 110});
  }
  view.PayButton = pay.object();
  view.PriceText = pay.label;
  view.RewardedVideoButton = ui::VideoButton(box, "WheelOfFortuneVideo", Localized("wheel.video"))
                                 .Sized({600, 170})
                                 .At(ui::kBottom, {0, 130})
                                 .OnClick(panel, &PayPanel::ShowRewardedVideo)
                                 .object();
  view.NoThanksButton =
      ui::LinkButton(canvas, "NoThanksWheelOfFortune", Localized("common.no_thanks"))
          .Sized({420, 100})
          .At({0, -kPayPanelSize.y / 2 - 40})
          .OnClick(panel, &PayPanel::NoThanks)
          .object();
  canvas.object().SetActive(false);
  return view;
}

WinPanelView BuildWinView(Object& uiCanvas, bool madeOver, WinPanel& panel) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas(
      uiCanvas, madeOver ? "WheelOfFortuneWinUIMakeover" : "WheelOfFortuneWin", {}, theme);
  WinPanelView view;
  view.root = canvas.object();
  ui::Dimmer(canvas, 0.72f);
  ui::Rays(canvas, 1800, ui::kGold.WithAlpha(0.3f)).At({0, 180}).Spinning(12);
  ui::ConfettiRain(canvas);

  const auto box = ui::Panel(canvas, "Panel").Centered(kWinPanelSize).At({0, 40});
  ui::Title(box, Localized("wheel.won"), ui::kGold);
  ui::Glow(box, 720, ui::kGold.WithAlpha(0.55f)).At({0, 190});
  const auto coins = ui::Node(box, "CoinReward").Centered({700, 460}).At({0, 230});
  view.CoinPicture = ui::CoinIcon(coins, 300).At({0, 60}).Pulsing(0.04f).object();
  ui::Sparkles(coins, ui::kGold);
  view.CoinRewardBackground = coins.object();
  view.RewardAmount =
      ui::Label(box, "RewardAmount", "", 130).Sized({700, 170}).At({0, -40}).Colored(ui::kGold);
  view.RewardSkin =
      ui::Picture(box, "RewardSkin", {}, 460).At({0, 150}).Rotated(-40).Pulsing(0.04f);

  ui::TextButton(box, "CollectWheelOfFortune", Localized("common.claim"), ui::kGreen)
      .Sized({560, 150})
      .At(ui::kBottom, {0, 250})
      .OnClick(panel, &WinPanel::Claim);
  view.RetryButton = ui::VideoButton(box, "WheelOfFortuneRetry", Localized("wheel.retry"))
                         .Sized({560, 150})
                         .At(ui::kBottom, {0, 80})
                         .OnClick(panel, &WinPanel::ShowRewardedVideo)
                         .object();
  canvas.object().SetActive(false);
  return view;
}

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

Object& BuildFade() {
  const auto canvas = ui::ScreenCanvas("WheelOfFortuneFade", kFadeOrder);
  ui::Box(canvas, "Fade", kBlack, 0).Stretched().Blocking();
  canvas.object().SetActive(false);
  return canvas;
}

void Wire(WheelOfFortuneManager& manager, WheelOfFortuneEvents& events, gameplay::TapLogic& tap) {
  core::Listen(events.paidForEntrance, manager, &WheelOfFortuneManager::OnPaidForEntrance);
  core::Listen(events.levelStartRequest, manager, &WheelOfFortuneManager::OnLevelStartRequest);
  core::Listen(events.retry, manager, &WheelOfFortuneManager::RestartLevel);
  // Back to the course once the coins have flown into the counter.
  core::Listen(manager.object(), events.claimed).OnRaiseEmpty.Add(manager, [&manager, &tap] {
    tap.DisableTabListening();
    tap.object().SetActive(false);
    if (tap.Money) tap.Money->SetActive(true);
    manager.CallAfter(kBackToCourseSeconds, [&manager] { manager.ReturnMainScene(); });
  });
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
    tap.object().SetActive(true);
    tap.StartListenForTap();
  });
  core::Listen(manager.object(), manager.RestartEvent)
      .OnRaiseEmpty.Add(tap, &gameplay::TapLogic::OnRestartLevel);
  core::Listen(manager.object(), manager.RestartEvent).OnRaiseEmpty.Add(manager, [&manager] {
    if (manager.wheelLevelController) manager.wheelLevelController->LevelRestart();
  });
  core::Listen(manager.object(), events.exitMainMenu).OnRaiseEmpty.Add(manager, [] {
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
  auto& panel = NewObject("WheelOfFortuneWinPanel").Add<WinPanel>();
  panel.SkinRewards = &Shared<liveops::RewardCatalogue>().Category("WheelOfFortuneKnives");
  panel.SkinRewardHandler = liveops::RewardHandler::Instance();
  manager.WinPanel = panel;

  auto& configs = Shared<WheelOfFortuneConfigAsset>();
  for (WheelOfFortuneConfig* config :
       {&configs.wheelOfFortuneConfig, &configs.wheelOfFortuneConfigEconomyBalance}) {
    config->PlayerLevel = &Values().playerLevel;
    config->OnExitMainMenu = &events.exitMainMenu;
    config->OnEnterMainMenu = &events.enterMainMenu;
    config->Level = WheelLevel({.hit = &events.hit, .won = &events.won});
  }
  manager.wheelOfFortuneConfig = &configs.wheelOfFortuneConfig;
  manager.wheelOfFortuneConfigEconomyBalance = &configs.wheelOfFortuneConfigEconomyBalance;
  if (!FeatureManager::Config().WheelOfFortune.IsEnabled()) return;

  manager.PlayerHolder = scene.knife;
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
  pay.classic = BuildPayView(canvas, /*madeOver=*/false, pay);
  pay.madeOver = BuildPayView(canvas, /*madeOver=*/true, pay);
  pay.OnPaidForEntrance = &events.paidForEntrance;
  manager.PayPanel = pay;

  panel.classic = BuildWinView(canvas, /*madeOver=*/false, panel);
  panel.madeOver = BuildWinView(canvas, /*madeOver=*/true, panel);
  panel.OnClaimedEvent = &events.claimed;
  panel.OnRestartEvent = &events.retry;

  manager.EntranceButton =
      ui::Badge(scene.rightBadges, "WheelOfFortuneButton", kWheelPicture, Localized("wheel.badge"))
          .OnClick(manager, &WheelOfFortuneManager::OnMainButton)
          .Hidden()
          .object();
  Wire(manager, events, tap);
}

}  // namespace dorvent::bonus
