#include "gameplay/level/build_chunk.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/collectibles/build_collectibles.h"
#include "core/movement/move_me.h"
#include "core/movement/rotate.h"
#include "core/physics/layers.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "gameplay/checkpoints/build_checkpoint.h"
#include "gameplay/course/build_belt.h"
#include "gameplay/course/rotate_coin.h"
#include "gameplay/course/swing.h"
#include "gameplay/course/transform_connections_handler.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

constexpr std::string_view kDeadlyPrefix = "Deadly";
constexpr int kObstacleHullPoints = 20;
constexpr std::string_view kSlabModel = "course/slab";

/// MoveMe goes back and forth along X, so it rides on a rail that is turned the right way.
Object& AddSlider(Object& anchor, const Chunk::Motion& motion) {
  const float reach = glm::length(motion.slideBy);
  const Quat turn(kRight, motion.slideBy / reach);
  Object& rail = anchor.AddChild("Rail").SetLocalRotation(turn);
  Object& slider = rail.AddChild("Slider").SetLocalPosition(kRight * reach * motion.slidePhase);
  auto& move = slider.Add<core::MoveMe>();
  move.constantMovement = move.repetitive = move.changeDirection = true;
  move.movementAxis = kRight;
  move.movementSpeed = motion.slideSpeed;
  move.minMaxRepetitive = reach;
  return slider.AddChild("Carriage").SetLocalRotation(glm::inverse(turn));
}

/// The object that the group's members go under.
Object& AddHolder(Object& root, const Chunk::Group& group) {
  const Chunk::Motion& motion = group.motion;
  Object& anchor = root.AddChild("Group").SetLocalPosition(group.at);
  Object& holder = motion.slideSpeed > 0 ? AddSlider(anchor, motion) : anchor;
  if (motion.spin != Vec3(0)) {
    auto& rotate = holder.Add<core::Rotate>();
    rotate.eulerAngles = motion.spin;
    rotate.speed = 1;
  } else if (motion.swingAngle != 0) {
    auto& swing = holder.Add<Swing>();
    swing.axis = motion.swingAxis;
    swing.angle = motion.swingAngle;
    swing.period = motion.swingPeriod;
    swing.phase = motion.swingPhase;
  }
  return holder;
}

void AddTarget(Object& holder, const Chunk::Target& placed) {
  KnifeTarget& target = SpawnTarget(holder, *placed.description, placed.options);
  target.isPiggybank = placed.piggybankScore > 0;
  target.piggybankScore = placed.piggybankScore;
  if (placed.isCoin) target.object().Add<rotateCoin>();
}

ModelVariant PropVariant(const Chunk::Prop& prop, const TrackColors& colors) {
  ModelVariant variant = prop.variant;
  if (!prop.isObstacle) variant.colors.merge(colors.variant().colors);
  return variant;
}

ModelVariant SlabVariant(const Chunk::Slab& slab, const TrackColors& colors) {
  ModelVariant variant = colors.variant();
  variant.variables = {
      {"width", slab.width}, {"height", slab.top - slab.bottom}, {"length", slab.to - slab.from}};
  return variant;
}

/// The models of its slabs, targets and props, which are most of what a chunk builds.
std::vector<ModelRequest> ModelsOf(const Chunk& chunk, const TrackColors& colors) {
  std::vector<ModelRequest> models;
  for (const Chunk::Slab& slab : chunk.track) {
    models.push_back({std::string(kSlabModel), SlabVariant(slab, colors)});
  }
  for (const Chunk::Group& group : chunk.groups) {
    for (const Chunk::Target& target : group.targets) {
      models.push_back(TargetModel(*target.description, target.options));
    }
    for (const Chunk::Prop& prop : group.props) {
      models.push_back({prop.model, PropVariant(prop, colors)});
    }
  }
  return models;
}

void AddProp(Object& holder, const Chunk::Prop& prop, const TrackColors& colors) {
  const ModelPtr model = LoadModel(prop.model, PropVariant(prop, colors));
  Object& object = SpawnModel(holder, *model, prop.model);
  object.SetLocalPosition(prop.position).SetLocalRotation(Euler(prop.angles));
  object.SetLocalScale(prop.scale);
  if (!prop.isObstacle) return;

  for (const ModelPart& part : model->parts) {
    if (!part.name.starts_with(kDeadlyPrefix)) continue;
    Object& deadly = object.FindChild(part.name)->SetTag(tags::kObstacle);
    deadly.Add<HullCollider>(HullPoints(*part.mesh, kObstacleHullPoints));
  }
}

void AddPortal(Object& root, Vec3 foot) {
  const Vec3 middle(0, 3, 0);
  const Vec3 opening(3, 4.2f, 0.5f);
  Object& portal = SpawnModel(root, "course/portal").SetLocalPosition(foot);
  auto& whirl = portal.FindChild("Whirl")->Add<core::Rotate>();
  whirl.eulerAngles = kForward * 140.0f;
  whirl.speed = 1;

  Object& gate = portal.AddChild("Gate").SetLocalPosition(middle);
  gate.SetTag(tags::kAlternativeTp).SetLayer(core::layer::kSensor);
  gate.Add<BoxCollider>(opening).SetTrigger();
  gate.Add<ParticleSystem>(ParticleSettings{.rate = 14,
                                            .looping = true,
                                            .radius = 2.4f,
                                            .speed = {0.3f, 1},
                                            .look = ParticleLook::Spark,
                                            .size = {0.3f, 0.6f},
                                            .colors = {kWhite, Color::Hex(0xffd23f)}});
}

}  // namespace

Template ChunkTemplate(const ChunkRef& reference, const TrackColors& colors) {
  return {reference, [=](Object& root) { BuildChunk(root, LoadChunk(reference), colors); }};
}

void PrepareChunks(std::span<const ChunkRef> chunks, const TrackColors& colors) {
  std::vector<ModelRequest> models;
  for (const ChunkRef& reference : chunks) {
    try {
      std::ranges::move(ModelsOf(LoadChunk(reference), colors), std::back_inserter(models));
    } catch (const DataError&) {
      continue;
    }
  }
  PrepareModels(models);
}

void BuildChunk(Object& root, const Chunk& chunk, const TrackColors& colors) {
  // Built all at once, on several threads, for the chunk to find as it asks for them one by one.
  PrefetchModels(ModelsOf(chunk, colors));
  root.Add<TransformConnectionsHandler>().connetion =
      root.AddChild("Exit").SetLocalPosition(kForward * chunk.length);

  // Apart, so that a landing on the belt is no landing on the checkpoint.
  Object& track = root.AddChild("Track");
  for (const Chunk::Slab& slab : chunk.track) {
    AddSlab(track, slab, colors);
  }
  for (const Chunk::Group& group : chunk.groups) {
    Object& holder = AddHolder(root, group);
    for (const Chunk::Target& target : group.targets) {
      AddTarget(holder, target);
    }
    for (const Chunk::Prop& prop : group.props) {
      AddProp(holder, prop, colors);
    }
  }
  for (const Vec3& place : chunk.pickups) {
    core::AddCollectibleSpot(root, place);
  }
  if (const auto& point = chunk.checkpoint) {
    AddCheckpoint(track, point->restart, point->flag, colors);
  }
  if (chunk.portal) AddPortal(root, *chunk.portal);
  if (chunk.belt) AddBelt(root, *chunk.belt, colors);
}

Object& AddSlab(Object& parent, const Chunk::Slab& slab, const TrackColors& colors) {
  const Vec3 size(slab.width, slab.top - slab.bottom, slab.to - slab.from);
  Object& object = SpawnModel(parent, kSlabModel, SlabVariant(slab, colors));
  object.SetTag(tags::kSafeSpot).SetLayer(core::layer::kSafeSpot);
  object.SetLocalPosition({0, slab.top, (slab.from + slab.to) / 2});
  object.Add<BoxCollider>(size, kUp * -size.y / 2.0f);
  return object;
}

}  // namespace dorvent::gameplay
