#include "bonus/apple_head/build_apple_head.h"

#include "bonus/apple_head/apple_head_chunk_handler.h"
#include "bonus/apple_head/apple_head_controller.h"
#include "bonus/apple_head/apple_head_facial_expression.h"
#include "bonus/apple_head/apple_head_triggers.h"
#include "bonus/apple_head/apple_head_ui_controller.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/physics/layers.h"
#include "core/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at_constraint.h"
#include "engine/animation/shape_channels.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit.h"
#include "engine/ui/modifiers.h"
#include "gameplay/checkpoints/build_checkpoint.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/course/transform_connections_handler.h"
#include "gameplay/cutting/spawn_target.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/finish_line.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/tags.h"

namespace dorvent::bonus {
namespace {

// The character's measures, from its model.
constexpr float kCrown = 4.35f;  ///< Where the first apple stands.
const Vec3 kBodySize(2.9f, 4.35f, 2.6f);
/// The head: a little wider and deeper than the solid, so that a blade stuck in its face or its
/// sides is inside, but short of its crown, so that a blade that cuts the lowest apple misses it.
const Vec3 kHeadSize(3.3f, 2.7f, 3.0f);
const Vec3 kHeadCentre(0, 2.85f, 0);
const Vec3 kBadgeSpot(2.3f, 4.8f, -1.2f);

/// The head stands this far down, in a dip of the track, so that the apples are at the height of
/// a jump.
constexpr float kDip = -4;
constexpr float kWorldUnits = 100;  ///< Canvas units to a world unit.

// The shape channels of the face, in the order of their indices.
enum Shape { kGrin, kFrown, kGasp, kBrowsUp, kBrowsSad, kLids };
static_assert(kLids == AppleHeadFacialExpression::kEyelids);

constexpr float kHidden = 0.43f;  ///< How deep the mouths that are not shown lie in the head.

void AddShapes(ShapeChannels& shapes) {
  using Key = ShapeChannels::Key;
  const Vec3 out(0, 0, -kHidden);
  shapes.AddChannel({Key{.part = "MouthSmile", .scale = {1.2f, 1.9f, 1}},
                     Key{.part = "BrowL", .offset = {0, 0.06f, 0}},
                     Key{.part = "BrowR", .offset = {0, 0.06f, 0}}});
  shapes.AddChannel(
      {Key{.part = "MouthSmile", .offset = -out}, Key{.part = "MouthFrown", .offset = out}});
  shapes.AddChannel(
      {Key{.part = "MouthSmile", .offset = -out}, Key{.part = "MouthO", .offset = out}});
  shapes.AddChannel({Key{.part = "BrowL", .offset = {0, 0.18f, 0}},
                     Key{.part = "BrowR", .offset = {0, 0.18f, 0}}});
  shapes.AddChannel({Key{.part = "BrowL", .offset = {0, 0.05f, 0}, .degrees = {0, 0, -20}},
                     Key{.part = "BrowR", .offset = {0, 0.05f, 0}, .degrees = {0, 0, 20}}});
  shapes.AddChannel(
      {Key{.part = "LidL", .degrees = {-150, 0, 0}}, Key{.part = "LidR", .degrees = {-150, 0, 0}}});
}

const char* const kChannelNames[] = {"grin", "frown", "gasp", "browsUp", "browsSad"};

AnimationClip Pose(float length, std::initializer_list<std::pair<Shape, float>> weights) {
  AnimationClip clip(length);
  for (const auto& [shape, weight] : weights) {
    clip.Channel(kChannelNames[shape], {{0, 0}, {length * 0.3f, weight, Ease::OutQuad}});
  }
  return clip;
}

AnimatorController FaceAnimations() {
  return AnimatorController()
      .State("Idle", AnimationClip(2).Loop().Stretch(
                         "", {{0, {1, 1, 1}}, {1, {1, 1.02f, 1}}, {2, {1, 1, 1}}}))
      .State("Shocked",
             Pose(0.5f, {{kGasp, 100}, {kBrowsUp, 100}})
                 .Turn("", kForward, {{0, 0}, {0.1f, 4}, {0.2f, -4}, {0.3f, 2}, {0.4f, 0}}))
      .State("Happy", Pose(0.6f, {{kGrin, 100}, {kBrowsUp, 50}})
                          .Stretch("", {{0, {1, 1, 1}},
                                        {0.1f, {1.12f, 0.85f, 1.12f}, Ease::OutQuad},
                                        {0.3f, {0.95f, 1.1f, 0.95f}},
                                        {0.6f, {1, 1, 1}, Ease::OutBack}}))
      .State("Sad", Pose(0.6f, {{kFrown, 100}, {kBrowsSad, 100}})
                        .Stretch("", {{0, {1, 1, 1}},
                                      {0.1f, {1.1f, 0.82f, 1.1f}, Ease::OutQuad},
                                      {0.6f, {1, 1, 1}, Ease::OutBack}})
                        .Turn("", kRight, {{0, 0}, {0.6f, 10, Ease::OutBack}}))
      .Connect({.to = "Shocked", .trigger = "Shocked", .blend = 0.1f})
      .Connect({.to = "Happy", .trigger = "Happy", .blend = 0.08f})
      .Connect({.to = "Sad", .trigger = "Sad", .blend = 0.08f})
      // Bracing for the knife as it comes: a lean back with raised brows.
      .NextLayer(0)
      .State(
          "Brace",
          AnimationClip(0.1f).Turn("", kRight, {{0, -9}}).Channel("browsUp", Curve::Constant(100)));
}

Object& AddHitEffect(Object& holder, std::string name, ParticleSettings settings) {
  Object& effect = holder.AddChild(std::move(name));
  settings.playOnEnable = false;
  effect.Add<ParticleSystem>(std::move(settings));
  return effect;
}

/// Juice and sparks for an apple, stars for the head; the ending's are bigger.
void AddHitEffects(Object& head, std::string name, float size) {
  Object& holder = head.AddChild(std::move(name)).SetLocalPosition(kUp * kCrown);
  AddHitEffect(holder, "AppleHit",
               {.burst = TruncateToInt(30 * size),
                .radius = 0.6f,
                .direction = kUp,
                .cone = 70,
                .speed = {4 * size, 9 * size},
                .lifetime = {0.4f, 0.8f},
                .gravity = 12,
                .look = ParticleLook::Spark,
                .size = {0.25f * size, 0.5f * size},
                .colors = {ui::kGold, kWhite, Color::Hex(0xff5a3d)}});
  Object& bonk = AddHitEffect(holder, "HeadHit",
                              {.burst = TruncateToInt(14 * size),
                               .radius = 0.8f,
                               .direction = kUp,
                               .cone = 50,
                               .speed = {2, 4 * size},
                               .lifetime = {0.6f, 1.1f},
                               .drag = 1.5f,
                               .spin = {-200, 200},
                               .look = ParticleLook::Star,
                               .size = {0.35f * size, 0.6f * size},
                               .colors = {ui::kGold, kWhite}});
  bonk.SetLocalPosition(kUp * -1.2f);
}

void BuildHead(Object& root) {
  root.SetTag(gameplay::tags::kSafeSpot).SetLayer(core::layer::kSafeSpot);
  root.Add<BoxCollider>(kBodySize, kUp * kBodySize.y / 2.0f);

  // 0: the model, which its animator squashes and turns as a whole.
  Object& model = SpawnModel(root, "characters/apple_head");
  auto& shapes = model.Add<ShapeChannels>();
  AddShapes(shapes);
  auto& animator = model.Add<Animator>(FaceAnimations());
  for (int shape = kGrin; shape < kLids; ++shape) {
    animator.BindChannel(kChannelNames[shape], 0,
                         [&shapes, shape](float weight) { shapes.SetWeight(shape, weight); });
  }
  for (const char* eye : {"EyeL", "EyeR"}) {
    auto& look = model.FindDescendant(eye)->Add<LookAtConstraint>();
    look.aimAxis = -kForward;
  }

  // 1: the face, on the trigger of the head.
  Object& faceObject = root.AddChild("Face").SetLayer(core::layer::kSensor);
  faceObject.Add<BoxCollider>(kHeadSize, kHeadCentre).SetTrigger();
  auto& face = faceObject.Add<AppleHeadFacialExpression>();
  face.meshRenderer = shapes;
  face.animator = animator;
  face.blinkCurve = {{0, 0}, {0.4f, 1, Ease::OutQuad}, {0.6f, 1}, {1, 0, Ease::InQuad}};
  face.lookAtWeight = 1;

  // 2: where the world badge goes.
  root.AddChild("BadgeSpot").SetLocalPosition(kBadgeSpot);
  // 3 and 4: the hit effects of a chunk and of the ending.
  AddHitEffects(root, "ChunkHits", 1);
  AddHitEffects(root, "EndingHits", 1.6f);
}

/// The knife's approach, from `from` to `to` along the course, as tall as any flight.
AppleHeadShockTrigger& AddShockArea(Object& parent, float from, float to) {
  constexpr float kTall = 60;
  Object& area = parent.AddChild("ShockArea").SetLayer(core::layer::kSensor);
  area.SetLocalPosition({0, kDip, (from + to) / 2});
  area.Add<BoxCollider>(Vec3(3, kTall, to - from), kUp * kTall / 2.0f).SetTrigger();
  return area.Add<AppleHeadShockTrigger>();
}

AppleHeadResetTrigger& AddResetArea(Object& parent, float at) {
  constexpr float kTall = 60;
  Object& area = parent.AddChild("ResetArea").SetLayer(core::layer::kSensor);
  area.SetLocalPosition({0, kDip, at});
  area.Add<BoxCollider>(Vec3(3, kTall, 1), kUp * kTall / 2.0f).SetTrigger();
  return area.Add<AppleHeadResetTrigger>();
}

const gameplay::TrackColors& CurrentTrack() {
  static const gameplay::TrackColors kPlain;
  const auto generator = gameplay::LevelGeneration::Instance();
  if (!generator || !generator->currentWorldHolder) return kPlain;
  return generator->currentWorldHolder->track;
}

/// Everything that the feedback needs from one head, however it came.
struct HeadFeedback {
  Callbacks<>& appleCut;
  Callbacks<>& firstCut;
  Callbacks<>& headCut;
  Callbacks<>& onlyHeadCut;
  std::function<bool()> wasAppleCut;
};

/// `badgeSpot` finds, at the moment of the cut, where the world badge goes.
void WireFeedback(AppleHeadUIController& ui, const HeadFeedback& head, Object& owner,
                  std::function<Handle<Object>()> badgeSpot) {
  // Each look has its form, chosen at the moment of the cut.
  head.appleCut.Add(owner, [&ui, badgeSpot] {
    ui.useWorldUI = core::IsUIMakeoverActive();
    core::RequestSound("apple_bonus");
    if (const auto spot = badgeSpot()) ui.MoveWorldUI(*spot);
    ui.ResetWorldX();
    ui.AppleCut();
  });
  head.firstCut.Add(owner, [&ui] { ui.DisplayMessage(); });
  head.headCut.Add(owner, [&ui, badgeSpot, wasAppleCut = head.wasAppleCut] {
    ui.useWorldUI = core::IsUIMakeoverActive();
    core::RequestSound("head_bonk");
    if (const auto spot = badgeSpot()) ui.MoveWorldUI(*spot);
    ui.SetWorldX();
    if (wasAppleCut()) ui.HeadCut();
  });
  head.onlyHeadCut.Add(owner, [&ui] { ui.OnlyHeadCut(); });
}

Handle<Object> BadgeSpotOf(const AppleHeadFacialExpression& face) {
  const Object* head = face.object().parent();
  return head ? head->FindChild("BadgeSpot") : nullptr;
}

Template ChunkTemplate(Handle<AppleHeadUIController> ui) {
  return {"AppleHeadChunk", [ui](Object& root) {
            gameplay::BuildChunk(root, gameplay::LoadChunk("pieces/apple_head"), CurrentTrack());
            constexpr float kHeadAt = 16;
            Object& headParent = root.AddChild("HeadParent").SetLocalPosition({0, kDip, kHeadAt});
            Object& appleParent =
                root.AddChild("AppleParent").SetLocalPosition({0, kDip + kCrown, kHeadAt});
            auto& chunk = root.Add<AppleHeadChunkHandler>();
            chunk.headPrefab = HeadTemplate();
            chunk.applePrefab = AppleTemplate();
            chunk.headParent = headParent;
            chunk.appleParent = appleParent;

            AppleHeadShockTrigger& shock = AddShockArea(root, 1, kHeadAt - 1.5f);
            shock.triggerEnterEvent.Add(chunk, [&chunk, &shock] {
              if (!chunk.facialExpressions) return;
              chunk.facialExpressions->shockCollider = shock.object().GetComponent<BoxCollider>();
              chunk.facialExpressions->StartTracking();
            });
            AddResetArea(root, 24).triggerEnterEvent.Add(chunk, [&chunk] { chunk.ResetValues(); });
            core::Listen(Events().OnGameSuccess, chunk, &AppleHeadChunkHandler::SetLastLevel);
            core::Listen(Events().OnCoinCollectionStarted, chunk,
                         &AppleHeadChunkHandler::GetBonusMoney);
            if (!ui) return;
            // The head is there once the chunk has been initialised.
            WireFeedback(*ui,
                         {chunk.appleCutEvent, chunk.appleFirstCutEvent, chunk.headCutEvent,
                          chunk.onlyHeadCutEvent, [&chunk] { return chunk.isCut; }},
                         root, [&chunk]() -> Handle<Object> {
                           if (!chunk.facialExpressions) return nullptr;
                           return BadgeSpotOf(*chunk.facialExpressions);
                         });
          }};
}

/// The finish in place of the usual one: the run-up, a dip with the head, and a landing that wins.
Template EndingTemplate(Handle<AppleHeadController> controller) {
  return {"AppleHeadEnding", [controller](Object& root) {
            using gameplay::kRunUpLength;
            constexpr float kHeadAt = kRunUpLength + 12;
            constexpr float kLandingFrom = kRunUpLength + 18;
            constexpr float kLandingTo = kRunUpLength + 36;
            root.SetTag(gameplay::tags::kFinish);
            // 0: the exit, as every finish has.
            root.Add<gameplay::TransformConnectionsHandler>().connetion =
                root.AddChild("Exit").SetLocalPosition(kForward * kRunUpLength);
            // 1: the apples' holder on the crown, and the head's at the foot.
            Object& spot = root.AddChild("AppleHeadSpot").SetLocalPosition({0, kDip, kHeadAt});
            spot.AddChild("AppleHolder").SetLocalPosition(kUp * kCrown);
            spot.AddChild("HeadHolder");
            root.Add<gameplay::FinishLine>();

            const gameplay::TrackColors& colors = CurrentTrack();
            Object& track = root.AddChild("Track");
            const float ground = -gameplay::kGroundDepth;
            gameplay::AddSlab(track, {kRunUpLength, kHeadAt - 6, 0, ground, 5}, colors);
            gameplay::AddSlab(track, {kHeadAt - 6, kLandingFrom, kDip, ground, 5}, colors);
            Object& landing =
                gameplay::AddSlab(track, {kLandingFrom, kLandingTo, 0, ground, 6}, colors);
            gameplay::MakeFinishSlab(landing, 1);
            SpawnModel(root, "course/finish_mat")
                .SetLocalPosition({0, 0.02f, (kLandingFrom + kLandingTo) / 2});
            Object& end = root.AddChild("End").SetLocalPosition(kForward * kLandingTo);
            gameplay::AddBackstop(end, {});

            auto& arrival = root.Add<gameplay::SafePointReached>();
            Object& confetti = gameplay::AddConfetti(root, Vec3(0, 1, kLandingFrom + 4));
            arrival.conffeti = confetti;
            arrival.OnSafePointReached.Add(confetti, [&confetti] {
              confetti.SetPosition(Require<gameplay::KnifeMover>().object().position());
            });

            AppleHeadShockTrigger& shock = AddShockArea(root, kRunUpLength - 6, kHeadAt - 1.5f);
            if (!controller) return;
            shock.triggerEnterEvent.Add(root, [controller, &shock] {
              if (!controller) return;
              for (const auto& face : controller->expressionHandlers) {
                if (!face) continue;
                face->shockCollider = shock.object().GetComponent<BoxCollider>();
                face->StartTracking();
              }
            });
          }};
}

/// On the screen (the classic look) or beside the head (the made-over look).
AppleHeadUIController& BuildFeedback(GameScene& scene) {
  Object& holder = scene.hud.AddChild("AppleHeadFeedback");
  auto& ui = holder.Add<AppleHeadUIController>();

  const auto screen = ui::Node(holder, "Screen").Stretched();
  // Beneath the counters and the combo at the top.
  const auto coin = ui::Node(screen, "AppleCoin").Sized({360, 170}).At(ui::kTop, {0, -570});
  ui::Glow(coin, 420, ui::kGold.WithAlpha(0.45f));
  ui::CoinIcon(coin, 150).At({-80, 0});
  ui.multiplierText = ui::Label(coin, "AppleMultiplier", "x2", 110).Sized({220, 150}).At({75, 0});
  ui.coin = coin;
  const auto cross = ui::Node(screen, "AppleFail").Sized({200, 200}).At(ui::kTop, {0, -570});
  ui::Picture(cross, "Cross", "❌", 190);
  ui.failX = cross;

  const auto banner = ui::Node(screen, "AppleMessage").Sized({900, 170}).Hidden();
  ui.messageImage = banner.Add<ui::Group>();
  ui::Box(banner, "Plate", ui::kGold, 60).Stretched();
  ui::Frame(banner, "Edge", ui::kInk, 10, 60).Stretched();
  ui::Label(banner, "Text", Localized("apple_head.message"), 86).Stretched({30, 10, 30, 10});
  ui.message = banner;
  ui.messageFrom = ui::Node(screen, "MessageFrom").At({-1200, 140});
  ui.messageTo = ui::Node(screen, "MessageTo").At({0, 140});

  // The world form: a holder whose canvas holds the multiplier, the cross and the glow.
  Object& badge = NewObject("AppleHeadWorldBadge");
  Object& world = ui::WorldCanvas(badge, "Badge", {380, 220}, 1 / kWorldUnits);
  const auto multiplier = ui::Row(world, "Multiplier", 6).Centered({380, 200});
  ui::CoinIcon(multiplier, 130);
  const auto worldLabel = ui::Label(multiplier, "AppleMultiplier", "x2", 110).Sized({220, 150});
  ui::Picture(world, "Cross", "❌", 180).Hidden();
  ui::Glow(world, 460, ui::kGold.WithAlpha(0.3f));
  ui.worldUI = badge;

  Values().appleBonusValue.MyValueChanged.Add(
      holder, [screenLabel = ui.multiplierText, label = Handle<ui::Text>(*worldLabel)](int value) {
        const std::string text = "x" + std::to_string(value);
        if (screenLabel) screenLabel->SetText(text);
        if (label) label->SetText(text);
      });
  return ui;
}

}  // namespace

Template AppleTemplate() {
  return {"Apple",
          [](Object& root) { gameplay::SpawnTarget(root, core::MissionSliceTargetType::Apple); }};
}

Template HeadTemplate() {
  return {"AppleHead", BuildHead};
}

void BuildAppleHead(GameScene& scene) {
  const auto& features = FeatureManager::Config();
  const bool ending = features.AppleHeadEnding.IsEnabled();
  const bool chunks = features.AppleHeadChunk.IsEnabled();
  if (!ending && !chunks) return;
  // Before the level is built: its chunks count their apples from here.
  AppleHeadChunkHandler::LevelRestartReset();
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  AppleHeadUIController& ui = BuildFeedback(scene);
  if (chunks) generator.appleHeadRef = ChunkTemplate(ui);
  if (!ending) return;

  auto& controller = scene.AddManager<AppleHeadController>("AppleHeadController");
  controller.endingPrefab = EndingTemplate(controller);
  controller.applePrefab = AppleTemplate();
  controller.headPrefab = HeadTemplate();
  generator.OnCourseBuilt.Add(
      controller, [&controller](const gameplay::CourseSite&) { controller.SwapFinish(); });
  WireFeedback(ui,
               {controller.appleCutEvent, controller.appleFirstCutEvent, controller.headCutEvent,
                controller.onlyHeadCutEvent, [&controller] { return controller.isCut; }},
               controller.object(), [&controller]() -> Handle<Object> {
                 for (const auto& face : controller.expressionHandlers) {
                   if (face) return BadgeSpotOf(*face);
                 }
                 return nullptr;
               });
  core::Listen(Events().OnCoinCollectionStarted, controller,
               &AppleHeadController::DisplayExtraEarnings);
  core::Listen(Events().OnLevelAdvanced, controller, &AppleHeadController::SetLastLevel);
}

}  // namespace dorvent::bonus
