/*
 * Builds the map scene in code: camera, landscape, interface, a knife, and a MapSpawnHandler that
 * is given pylon templates for every world. If the player's level leads to another world than the
 * stored current one, the knife hops to the second spawned pylon once the map reports that it has
 * spawned, and the landing sets off the confetti. The Continue button loads the play scene.
 */
#include "screens/map/map_scene.h"

#include <algorithm>

#include "core/batching/runtime_static_batching_controller.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/lists/lists.h"
#include "core/localization/localized.h"
#include "core/sound/build_sound.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "gameplay/knife/equipped_knife.h"
#include "gameplay/knife/knife_companions.h"
#include "gameplay/worlds/island.h"
#include "gameplay/worlds/landscape.h"
#include "gameplay/worlds/new_environment_manager.h"
#include "screens/map/map_spawn_handler.h"
#include "screens/worlds/world_title.h"

namespace dorvent::screens {
namespace {

using gameplay::WorldHolder;
using gameplay::WorldList;

constexpr float kPylonRise = 4.5f;
constexpr float kPylonSpacing = 20;
constexpr float kPylonHeight = 20;
constexpr float kGroundLevel = -6;
const Vec3 kCameraPosition(17, 24, -34);
const Vec3 kCameraAngles(23.5f, -21.5f, 0);

/// From a pylon's origin to the pivot of the knife that is stuck in it.
const Vec3 kKnifeSpot(1.6f, 2.5f, -4.6f);
constexpr float kKnifeScale = 1.5f;
constexpr float kKnifePitch = 155;
constexpr float kHopDelay = 0.6f;
constexpr float kHopSeconds = 1.1f;
constexpr float kHopHeight = 11;

void AddSign(Object& pylon, const WorldHolder& world) {
  // The sign takes the camera's rotation, so that it is seen face on. Its offset is turned the
  // same way, which puts it below the island's middle and one unit beyond its radius, on the
  // camera's side.
  const Quat facing = Euler(kCameraAngles);
  const auto sign = ui::WorldCanvas(pylon, "Sign", {640, 150}, 0.014f);
  sign.object().SetLocalRotation(facing);
  sign.object().SetLocalPosition(facing * Vec3(0, -3.9f, -gameplay::kIslandRadius - 1));
  const auto plate = ui::Box(sign, "Plate", ui::kInk.WithAlpha(0.8f), ui::kRound).Stretched();
  ui::Picture(plate, "Icon", world.Icon, 104).At(ui::kMiddleLeft, {96, 0});
  ui::Label(plate, "Name", WorldTitle(world), 84).Plain(kWhite).Sized({420, 120}).At({56, 0});
}

// The lambda keeps a reference to the world, which must outlive the template; the arrangement is
// copied.
Template Pylon(const WorldHolder& world, int arrangement) {
  return {"Pylon " + world.worldName, [&world, arrangement](Object& pylon) {
            Object& island =
                pylon.AddChild("Island").SetLocalRotation(Euler(0, kCameraAngles.y, 0));
            gameplay::AddIsland(island, world, kPylonHeight, arrangement);
            // Comes after AddIsland, so that the island's parts exist, and is given the island
            // alone, which leaves the sign out.
            island.Add<core::RuntimeStaticBatchingController>().Add(island);
            AddSign(pylon, world);
          }};
}

std::vector<MapsSlabsHolder> MapsOf(const WorldList& worlds) {
  std::vector<MapsSlabsHolder> maps;
  for (const WorldHolder* world : worlds) {
    MapsSlabsHolder& holder = maps.emplace_back(MapsSlabsHolder{world->worldName, {}});
    // Each world gets one pylon for each arrangement, as many as there are worlds: four worlds
    // make four holders of four templates.
    for (int i = 0; i < std::ssize(worlds); ++i)
      holder.mapSlab.push_back(Pylon(*world, i));
  }
  return maps;
}

Object& AddKnife() {
  // Starts in the spot it would have in a pylon at the origin, the same offset that Hop adds to
  // its target.
  Object& knife = NewObject("Knife").SetPosition(kKnifeSpot).SetLocalScale(kKnifeScale);
  // Side on to the camera.
  Object& rotor = knife.SetRotation(Euler(0, 45, 0)).AddChild("Rotor");
  // The pitch sits on a child of its own, so that Hop can spin it without disturbing the outer
  // object's position and turn. Hop reaches it as child 0, so it must stay the first.
  rotor.SetLocalRotation(Euler(kKnifePitch, 0, 0));
  Instantiate(Shared<gameplay::EquippedKnife>().model, &rotor);
  knife.Add<gameplay::MapKnifeLerper>();
  return knife;
}

void Hop(Object& knife, const Object& pylon, Object& confetti) {
  const Vec3 from = knife.position();
  const Vec3 to = pylon.position() + kKnifeSpot;
  const auto fly = [&knife, from, to](float t) {
    // The added height is 0 at both ends and greatest halfway: at t = 0.5 it is 4 * 11 * 0.5 * 0.5
    // = 11.
    knife.SetPosition(Lerp(from, to, t) + kUp * (4 * kHopHeight * t * (1 - t)));
    // 720 degrees are two whole turns, so the knife lands at the pitch it left with.
    knife.child(0).SetLocalRotation(Euler(kKnifePitch + 720 * t, 0, 0));
  };
  // Linear, because the arc is already in fly and an easing would distort its timing. The landing
  // comes 0.6 + 1.1 = 1.7 s after the call.
  TweenBetween<float>(knife, 0, 1, kHopSeconds, fly)
      .SetEase(Ease::Linear)
      .SetDelay(kHopDelay)
      .OnStart([] { core::RequestSound("swoosh"); })
      .OnComplete([&confetti] {
        core::RequestSound("stab");
        core::RequestSound("checkpoint");
        confetti.SetActive(true);
      });
}

/// Returns the confetti, which is inactive.
Object& AddInterface(MapSpawnHandler& map) {
  const auto canvas = ui::ScreenCanvas("Map");
  const auto medal = ui::Node(canvas, "Medal").Centered({}).At(ui::kTop, {0, -290});
  ui::Rays(medal, 420, kWhite.WithAlpha(0.3f));
  ui::Box(medal, "Disc", ui::kGold, ui::kRound).Centered({180, 180}).Outlined(10).Raised();
  // Created empty and handed to the spawn handler.
  map.worldLevel = ui::Label(medal, "Count", {}, 110).Centered({140, 140});
  ui::Label(canvas, "Title", Localized("world.cleared"), 84)
      .Sized({960, 120})
      .At(ui::kTop, {0, -130});
  ui::TextButton(canvas, "Continue", Localized("common.continue"))
      .Sized({600, 160})
      .At(ui::kBottom, {0, 270})
      .Pulsing(0.035f)
      .OnClick(canvas.object(), [] { core::RestartScriptableObject::LoadPlayScene(); });
  return ui::Confetti(canvas).Centered({1080, 1100}).At({0, 200}).Hidden();
}

}  // namespace

void BuildMapScene() {
  core::BuildSound();
  NewObject("Main Camera")
      .SetPosition(kCameraPosition)
      .SetRotation(Euler(kCameraAngles))
      .Add<Camera>();

  const WorldList& worlds = gameplay::NewEnvironmentManager::Instance()->worldHolders;
  const int level = Values().playerLevel.Value;
  const WorldHolder& last = *core::GetLooped(worlds, Values().currentWorld.Value);
  // The index is the level divided by the levels per world: level 10 with 5 per world gives index
  // 2, wrapped round the list.
  const WorldHolder& next =
      *core::GetLooped(worlds, SafeDivide(level, Values().WorldChangeValue.Value));
  NewObject("SkyBoxChanger").Add<core::SkyBoxChanger>();
  gameplay::SpawnLandscape(next, kGroundLevel, static_cast<std::uint64_t>(level));

  auto& map = NewObject("MapSpawnHandler").Add<MapSpawnHandler>();
  map.allMaps = MapsOf(worlds);
  map.yHeightOffset = kPylonRise;
  map.zDistancetOffset = kPylonSpacing;
  Object& confetti = AddInterface(map);
  Object& knife = AddKnife();
  // The map keeps to every fifth level, even where a world has another length.
  if (&next == &last) return;
  // The pylons exist only once the map has spawned, hence the callback. It runs after this
  // function has returned, which works because map, knife and confetti are references to scene
  // objects; a plain local captured here would dangle.
  map.OnMapSpawned.Add([&] { Hop(knife, *map.currentWorlds[1], confetti); });
}

}  // namespace dorvent::screens
