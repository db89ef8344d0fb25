/*
 * Describes the wheel level as a template whose function builds a fresh copy each time it is
 * instantiated. It sets up the controller first, then the track, the wheel, the trigger volumes
 * and the camera. AddWheel fills the controller with the rotator, the prize segments and the win
 * effect, so the controller has to exist before the wheel. A knife that touches one of the volumes
 * restarts the level through the manager rather than through the controller.
 */
#include "bonus/wheel_of_fortune/wheel_level.h"

#include <array>

#include "bonus/wheel_of_fortune/wheel_level_controller.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "bonus/wheel_of_fortune/wheel_part_handler.h"
#include "core/movement/rotate.h"
#include "core/physics/layers.h"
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
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/level/world_holder.h"
#include "gameplay/tags.h"
#include "gameplay/worlds/landscape.h"
#include "gameplay/worlds/scenery.h"

namespace dorvent::bonus {
namespace {

// Each segment takes 36 degrees. Two of the ten are blank, which leaves eight prizes. The segment
// model has to span that angle for the ring to close.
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
struct SegmentColors {
  std::uint32_t face;
  std::uint32_t inlay;
};
// Eight prizes go through these four pairs twice. With blanks at 2 and 7, no two neighbouring
// segments share a pair, the last and the first included; check this again when changing either
// list.
constexpr std::array<SegmentColors, 4> kPrizeColors{
    {{0xff5d8f, 0xfff3cf}, {0x35b6ff, 0xfff3cf}, {0xffd23f, 0xffffff}, {0x8a6cff, 0xfff3cf}}};
constexpr SegmentColors kBlankColors{0x4a5c9c, 0x3b4a80};

/// Puts a knife that has left the wheel level back at its start.
class WheelLevelBounds final : public Component, public ContactListener {
 private:
  // The checker is looked for in the parents, because the collider that enters may belong to a
  // part of the knife. Other bodies are ignored, and so is a knife that leaves after the game is
  // over.
  void OnTriggerEnter(Collider& other) override {
    if (!other.object().GetComponentInParent<gameplay::KnifeCollisionChecker>()) return;
    if (Values().gameOver.Value) return;
    if (const auto manager = WheelOfFortuneManager::Instance()) manager->StartLevel(true);
  }
};

/// The fairground around the wheel, which follows the level's height.
class Fairground final : public Component {
 private:
  // The ground's height is read once, from this object's place at creation, so the level should
  // already stand at its height by then.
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

// Two canvases share the same spot: coins with an amount, and the picture of a knife. The knife's
// canvas starts disabled and the handler gets it to switch on. The negative z puts both in front
// of the segment, on the side of the camera.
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
  // The aim and this place are both relative to the effect, so their difference is the direction
  // to look in.
  const Vec3 place(4.5f, 1.5f, -12);
  Object& closeUp = effect.AddChild("WheelCloseUp").SetLocalPosition(place);
  closeUp.SetLocalRotation(LookRotation(kCloseUpAim - place));
  auto& camera = closeUp.Add<VirtualCamera>();
  // One above the level camera's 10, so this view wins while the effect is active.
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
  // The confetti, the sparks and the close-up camera all hang on this object, so activating it
  // starts them together.
  effect.SetActive(false);
  return effect;
}

// The first volume is centred at z 12 + 22 = 34 and is 40 deep, so it begins at 14, just 2 behind
// the hub. The second is centred at y -24 and is 30 high, so its top is at -9. They lie on the
// sensor layer as triggers, so they notice the knife without stopping it.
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
  // The holder stands still. Only the wheel below it gets the rotator, and the segments hang on
  // the wheel so that they turn with it.
  Object& holder = root.AddChild("FortuneWheel").SetLocalPosition(kHub);
  SpawnModel(holder, "bonus/fortune_stand");
  Object& wheel = SpawnModel(holder, "bonus/fortune_wheel").SetName("Wheel");
  controller.Rotator = wheel.Add<core::Rotate>();

  // One material for all segments, shared by pointer; changing it through one handler would change
  // it for the rest.
  const auto green = std::make_shared<Material>(
      Material{.color = ui::kGreen, .emission = ui::kGreen * 0.25f, .gloss = 0.5f});
  int prizes = 0;
  for (int i = 0; i < kSegments; ++i) {
    const bool blank = IsBlank(i);
    // The count goes up only for prizes, so a blank does not use up a colour. Segment 5 is prize
    // 4, and 4 % 4 = 0 gives it the first pair again.
    const SegmentColors colors = blank ? kBlankColors : kPrizeColors[prizes % kPrizeColors.size()];
    const ModelPtr model =
        LoadModel("bonus/fortune_segment", {.colors = {
                                                {"face", Color::Hex(colors.face)},
                                                {"inlay", Color::Hex(colors.inlay)},
                                            }});
    Object& segment = SpawnModel(wheel, *model, fmt::format("WheelPart{}", i));
    // Segment 3, for instance, is turned by -108 degrees. Its label lies along the segment's own y
    // axis, so it turns to the right place without further sums.
    segment.SetLocalRotation(Euler(0, 0, -360.0f * static_cast<float>(i) / kSegments));
    segment.SetTag(gameplay::tags::kWheelPart);
    // The hull wraps the model's first part only, so the part that the knife should hit must come
    // first, and the model needs at least one.
    segment.Add<HullCollider>(HullPoints(*model->parts.front().mesh));
    auto& handler = segment.Add<WheelPartHandler>();
    handler.GreenMat = green;
    handler.isTargetPart = !blank;
    if (blank) {
      AddBlankLabel(segment);
      // Blanks keep their handler but never reach the controller's list.
      continue;
    }
    AddPrizeLabels(segment, handler);
    // The index in this list is the prize's number, not the segment's: segment 3 comes third and
    // is Parts[2].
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
  // No blend, so the view cuts straight to the wheel.
  camera.blendSeconds = 0;
}

}  // namespace

// The events are captured by value, but they are pointers: what they point to must outlive the
// template and each level made from it.
Template WheelLevel(WheelLevelEvents events) {
  return {"WheelOfFortuneLevel", [events](Object& root) {
            auto& controller = root.Add<WheelLevelController>();
            controller.OnHitEvent = events.hit;
            controller.OnWonEvent = events.won;
            root.Add<WheelHolder>().controller = controller;
            root.AddChild("Fairground").Add<Fairground>();
            const gameplay::WorldHolder& world = gameplay::LoadWorld("fortune");
            // The track goes under the level's root, so it moves and disappears with the level.
            Instantiate(gameplay::ChunkTemplate("fortune/wheel_level", world.track), &root);
            AddWheel(root, controller);
            AddBounds(root);
            AddCamera(root);
          }};
}

}  // namespace dorvent::bonus
