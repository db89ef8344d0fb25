#include <array>

#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spawn_model.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/kit/containers.h"
#include "engine/ui/kit/labels.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/slab_handler.h"
#include "gameplay/finish/slab_manager.h"
#include "gameplay/finish/tower_shot.h"
#include "gameplay/knife/knife_tuning.h"

namespace dorvent::gameplay {
namespace {

struct BlockDesign {
  int multiplier;
  float height;  ///< The better it pays, the harder it is to hit.
  Color color;
};

constexpr std::array<BlockDesign, 6> kBlocks{{{2, 3.6f, Color::Hex(0x35b6ff)},
                                              {3, 3.2f, Color::Hex(0x3ecf5b)},
                                              {4, 2.8f, Color::Hex(0x8a6cff)},
                                              {5, 2.4f, Color::Hex(0xf562b0)},
                                              {8, 2.0f, Color::Hex(0xff8a3d)},
                                              {15, 1.6f, Color::Hex(0xffd23f)}}};
constexpr float kWidth = 5;
constexpr float kDepth = 4;
constexpr float kCrownHeight = 0.45f;
constexpr float kCanvasUnits = 100;

/// The tower shot looks the way the follow camera does, from far enough back to hold the whole
/// tower and the end of the run-up between the counters at the top of the screen and the banner
/// at the bottom.
constexpr float kShotDistance = 30;
/// Where the middle of the tower is held: right of the middle, so that the run-up that the knife
/// comes along is in the picture, and low enough to leave the top of the screen to the counters.
const Vec2 kShotScreen{0.6f, 0.58f};
constexpr float kShotBlendSeconds = 0.9f;
/// How far short of the tower the knife is when the shot begins: near enough for both to be in
/// the picture.
constexpr float kShotLead = 9;
/// Above the follow camera and the shot of a fall.
constexpr int kShotPriority = 5;

/// Disabled until the knife is near the tower.
VirtualCamera& AddTowerShot(Object& end, float height) {
  Object& aim =
      end.AddChild("TowerAim").SetLocalPosition(kForward * kDepth / 2.0f + kUp * height / 2.0f);
  const KnifeTuning& tuning = Shared<KnifeTuning>();
  Object& object = end.AddChild("TowerCamera").SetRotation(Euler(tuning.cameraAngles));
  auto& shot = object.Add<VirtualCamera>();
  shot.priority = kShotPriority;
  shot.fieldOfView = tuning.fieldOfView;
  shot.narrowestAspect = tuning.narrowestAspect;
  shot.blendSeconds = kShotBlendSeconds;
  shot.follow = aim;
  shot.framing = {.screen = kShotScreen, .distance = kShotDistance, .damping = Vec3(0)};
  shot.SetEnabled(false);
  return shot;
}

/// On the face that `turn` brings to the front, `distance` from the block's middle.
Handle<ui::Text> AddLabel(Object& block, float height, Quat turn, float distance) {
  const Vec2 size = Vec2(kDepth - 0.4f, height) * kCanvasUnits;
  Object& canvas = ui::WorldCanvas(block, "Face", size, 1 / kCanvasUnits);
  canvas.SetLocalRotation(turn).SetLocalPosition(turn * -kForward * (distance + 0.03f));
  return ui::Label(canvas, "Multiplier", "", std::min(size.y * 0.72f, 175.0f)).Stretched();
}

Object& AddBlock(Object& stack, const BlockDesign& design) {
  const ModelVariant variant{{{"main", design.color}}, {{"height", design.height}}};
  Object& block = SpawnModel(stack, "course/tower_block", variant);
  block.Add<BoxCollider>(Vec3(kWidth, design.height, kDepth));
  SlabHandler& slab = MakeFinishSlab(block, design.multiplier);
  slab.IAmHit.Add(block, [&block] { PunchScale(block.child(0), Vec3(0.1f, 0, 0), 0.5f); });

  auto& end = block.Add<EndBlock>();
  end._slabHandler = slab;
  end.labels = {AddLabel(block, design.height, Quat(), kDepth / 2),
                AddLabel(block, design.height, Euler(0, -90, 0), kWidth / 2)};
  end.SetMultiplier(design.multiplier);
  return block;
}

}  // namespace

Object& AddTowerEnd(Object& finish) {
  Object& end = finish.AddChild("BaseEnd").SetLocalPosition(kForward * kRunUpLength);
  Object& stack = end.AddChild("Slabs").SetLocalPosition(kForward * kDepth / 2.0f);
  SpawnModel(stack, "course/tower_base");

  auto& manager = stack.Add<SlabManager>();
  float height = 0;
  for (const BlockDesign& design : kBlocks) {
    manager.myChildren.emplace_back(AddBlock(stack, design));
    height += design.height;
  }
  SpawnModel(stack, "course/tower_crown").SetLocalPosition(kUp * height);
  // Flush with the blocks, so that there is no ledge to land on.
  AddBackstop(end, kUp * (height + kCrownHeight));

  auto& shot = end.Add<TowerShot>();
  shot.shot = AddTowerShot(end, height + kCrownHeight);
  shot.line = end.AddChild("TowerShotLine").SetLocalPosition(-kForward * kShotLead);
  return end;
}

}  // namespace dorvent::gameplay
