#include "gameplay/level/chunk.h"

#include <map>

#include "gameplay/level/chunk_fields.h"
#include "gameplay/level/level_generation.h"

namespace dorvent::gameplay {
namespace {

using namespace chunk_fields;

constexpr float kTrackWidth = 5;
/// Slabs reach a little into the ground, so that waves never show their underside.
constexpr float kFooting = kGroundDepth + 1;
constexpr float kThinnestSlab = 0.8f;

struct ChunkCache {
  std::map<ChunkRef, Chunk> chunks;
};

std::span<const Json> ListOf(const Json& json, std::string_view key) {
  const Json* list = json.Find(key);
  return list ? list->items() : std::span<const Json>();
}

template <class T>
std::map<std::string, T> ReadNamed(const Json& json, std::string_view key) {
  std::map<std::string, T> named;
  if (const Json* object = json.Find(key)) {
    for (const Json& member : object->members()) {
      named[member.key()] = member.As<T>();
    }
  }
  return named;
}

float ReadPositive(const Json& number) {
  if (number.As<float>() <= 0) number.Fail("must be above 0");
  return number.As<float>();
}

Chunk::Slab ReadSlab(const Json& json) {
  json.AllowOnly({"from", "to", "top", "bottom", "width"});
  const Chunk::Slab slab{.from = json["from"].As<float>(),
                         .to = json["to"].As<float>(),
                         .top = json.Get("top", 0.0f),
                         .bottom = json.Get("bottom", -kFooting),
                         .width = json.Get("width", kTrackWidth)};
  const float thinnest = std::min({slab.to - slab.from, slab.top - slab.bottom, slab.width});
  if (thinnest < kThinnestSlab - 0.001f) json.Fail("must measure at least 0.8 each way");
  return slab;
}

Chunk::Motion ReadMotion(const Json& entry) {
  Chunk::Motion motion;
  if (const Json* spin = entry.Find("spin")) {
    motion.spin = spin->IsNumber() ? kRight * spin->As<float>() : spin->As<Vec3>();
  }
  if (const Json* swing = entry.Find("swing")) {
    if (entry.Find("spin")) swing->Fail("does not go with a spin");
    swing->AllowOnly({"angle", "period", "phase", "axis"});
    motion.swingAngle = (*swing)["angle"].As<float>();
    motion.swingPeriod = ReadPositive((*swing)["period"]);
    motion.swingPhase = swing->Get("phase", 0.0f);
    if (const Json* axis = swing->Find("axis")) {
      motion.swingAxis = axis->AsOneOf<Vec3>({{"x", kRight}, {"y", kUp}, {"z", kForward}});
    }
  }
  if (const Json* slide = entry.Find("slide")) {
    slide->AllowOnly({"by", "speed", "phase"});
    motion.slideBy = ReadPlace((*slide)["by"]);
    if (motion.slideBy == Vec3(0)) (*slide)["by"].Fail("must lead somewhere");
    motion.slideSpeed = ReadPositive((*slide)["speed"]);
    motion.slidePhase = slide->Get("phase", 0.0f);
  }
  return motion;
}

Chunk::Group ReadTargets(const Json& entry) {
  entry.AllowOnly({"kind", "at", "row", "stack", "across", "pyramid", "ring", "gap", "step",
                   "scale", "turn", "twist", "colors", "drop", "score", "spin", "swing", "slide"});
  return {ReadPlace(entry["at"]), ReadMotion(entry), LayOutTargets(entry), {}};
}

Chunk::Group ReadProps(const Json& entry, bool areObstacles) {
  entry.AllowOnly({"model", "variables", "palette", "at", "row", "step", "scale", "turn", "spin",
                   "swing", "slide"});
  Chunk::Prop prop{
      .model = (areObstacles ? "obstacles/" : "") + entry["model"].As<std::string>(),
      .variant = {ReadNamed<Color>(entry, "palette"), ReadNamed<float>(entry, "variables")},
      .angles = entry.Get("turn", Vec3(0)),
      .scale = ReadScale(entry),
      .isObstacle = areObstacles};
  const int count = ReadCount(entry, "row");
  const Vec3 step = count > 1 ? ReadPlace(entry["step"]) : Vec3(0);

  Chunk::Group group{ReadPlace(entry["at"]), ReadMotion(entry), {}, {}};
  for (int i = 0; i < count; ++i) {
    group.props.push_back(prop);
    prop.position += step;
  }
  return group;
}

Chunk::Checkpoint ReadCheckpoint(const Json& json) {
  json.AllowOnly({"restart", "flag"});
  return {ReadPlace(json["restart"]), ReadPlace(json["flag"])};
}

Chunk::Belt ReadBelt(const Json& json) {
  json.AllowOnly({"from", "to", "speed", "kind", "score", "balancedScore"});
  return {.from = json["from"].As<float>(),
          .to = json["to"].As<float>(),
          .speed = ReadPositive(json["speed"]),
          .kinds = ReadKinds(json["kind"]),
          .score = json["score"].As<int>(),
          .balancedScore = json["balancedScore"].As<int>()};
}

}  // namespace

Chunk ReadChunk(const Json& json) {
  json.AllowOnly({"length", "track", "targets", "obstacles", "decor", "pickups", "knives",
                  "checkpoint", "portal", "belt"});
  Chunk chunk;
  chunk.length = ReadPositive(json["length"]);
  for (const Json& slab : ListOf(json, "track")) {
    chunk.track.push_back(ReadSlab(slab));
  }
  for (const Json& entry : ListOf(json, "targets")) {
    chunk.groups.push_back(ReadTargets(entry));
  }
  for (const Json& entry : ListOf(json, "obstacles")) {
    chunk.groups.push_back(ReadProps(entry, /*areObstacles=*/true));
  }
  for (const Json& entry : ListOf(json, "decor")) {
    chunk.groups.push_back(ReadProps(entry, /*areObstacles=*/false));
  }
  for (const Json& place : ListOf(json, "pickups")) {
    chunk.pickups.push_back(ReadPlace(place));
  }
  for (const Json& place : ListOf(json, "knives")) {
    chunk.knives.push_back(ReadPlace(place));
  }
  if (const Json* point = json.Find("checkpoint")) chunk.checkpoint = ReadCheckpoint(*point);
  if (const Json* portal = json.Find("portal")) chunk.portal = ReadPlace(*portal);
  if (const Json* belt = json.Find("belt")) chunk.belt = ReadBelt(*belt);
  return chunk;
}

const Chunk& LoadChunk(const ChunkRef& reference) {
  auto& chunks = Shared<ChunkCache>().chunks;
  const auto found = chunks.find(reference);
  if (found != chunks.end()) return found->second;
  const Json json = Json::LoadAsset("chunks/" + reference + ".json");
  return chunks.emplace(reference, ReadChunk(json)).first->second;
}

}  // namespace dorvent::gameplay
