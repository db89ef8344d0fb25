/*
 * Reads a world's scenery from its JSON into a plan and keeps the result. `LoadSceneryPlan` reads
 * a plan on first use and then hands out the same object, whose address others rely on: `Scenery`
 * holds a reference to it, and `PaintedBackdrop` tells by it whether the meshes it painted last
 * still fit. Each reader first names the keys it knows, so a new setting must be added to that
 * list as well.
 */
#include "gameplay/worlds/scenery_plan.h"

#include <map>

#include "gameplay/level/world_holder.h"

namespace dorvent::gameplay {
namespace {

/// How much further from the course a field's twin on the camera's side begins, so that it lies
/// behind the camera that follows the knife.
constexpr float kCameraRoom = 16;
// `Scenery` divides by the spacing and visits each square in reach for every view, so tiny values
// would be costly and zero would break it.
constexpr float kLeastSpacing = 1;

// A map leaves its entries where they are when others are added, so references to plans stay good.
struct PlanCache {
  std::map<std::string, SceneryPlan> plans;
};

// Only the latest backdrop is kept, so going back and forth between two worlds paints again each
// time.
struct LastBackdrop {
  const SceneryPlan* plan = nullptr;
  PaintedMeshes meshes;
};

// Takes either one number, for a spread without width, or a pair of least and greatest. Without
// the key the fallback holds.
Spread ReadSpread(const Json& parent, std::string_view key, Spread fallback) {
  const Json* json = parent.Find(key);
  if (!json) return fallback;
  if (json->IsNumber()) return json->As<float>();
  const Vec2 ends = json->As<Vec2>();
  return {ends.x, ends.y};
}

// The colours listed by name replace those of the model, so one model can serve several worlds.
ModelPtr ReadModel(const Json& json) {
  ModelVariant variant;
  if (const Json* colors = json.Find("colors")) {
    for (const Json& color : colors->members())
      variant.colors[color.key()] = color.As<Color>();
  }
  return LoadModel("scenery/" + json["model"].As<std::string>(), variant);
}

Prop ReadProp(const Json& json) {
  json.AllowOnly(
      {"model", "colors", "weight", "scale", "height", "turn", "tint", "bob", "sway", "shadow"});
  // Settings that are left out keep the defaults of `Prop` itself.
  Prop prop;
  prop.model = ReadModel(json);
  prop.weight = json.Get("weight", prop.weight);
  prop.scale = ReadSpread(json, "scale", prop.scale);
  prop.height = ReadSpread(json, "height", prop.height);
  prop.turn = ReadSpread(json, "turn", prop.turn);
  prop.tint = json.Get("tint", prop.tint);
  prop.bob = json.Get("bob", prop.bob);
  prop.sway = json.Get("sway", prop.sway);
  prop.castsShadow = json.Get("shadow", prop.castsShadow);
  return prop;
}

std::vector<Prop> ReadProps(const Json& json) {
  std::vector<Prop> props;
  for (const Json& prop : json.items())
    props.push_back(ReadProp(prop));
  // `Pick` falls back on the last prop, so a list without any must not get through.
  if (props.empty()) json.Fail("expected at least one prop");
  return props;
}

// Adds one field, or two with `bothSides`. A field without a `reach` goes as far as the fog's end.
void ReadField(const Json& json, float fogEnd, std::vector<PropField>& fields) {
  json.AllowOnly({"x", "spacing", "fill", "reach", "bothSides", "props"});
  const Vec2 x = json["x"].As<Vec2>();
  PropField field{.x = {x.x, x.y},
                  .spacing = json["spacing"].As<float>(),
                  .fill = json.Get("fill", 1.0f),
                  .reach = json.Get("reach", fogEnd),
                  .props = ReadProps(json["props"])};
  if (x.x > x.y) json["x"].Fail("expected the lesser first");
  if (field.spacing < kLeastSpacing) json["spacing"].Fail("expected at least 1");
  // Copied and not moved, since the twin is made from the same field below.
  fields.push_back(field);
  if (!json.Get("bothSides", false)) return;
  // Mirrors the field and shifts it: x from -60 to -20 gets a twin from 36 to 76. Taking the ends
  // in turn keeps the lesser first.
  field.x = {kCameraRoom - x.y, kCameraRoom - x.x};
  fields.push_back(std::move(field));
}

Lighting ReadLighting(const Json& json) {
  json.AllowOnly({"toSun", "sun", "fromAbove", "fromBelow"});
  // Supplies the usual value for each setting that is missing.
  const Lighting usual;
  return {json.Get("toSun", usual.toSun), json.Get("sun", usual.sun),
          json.Get("fromAbove", usual.fromAbove), json.Get("fromBelow", usual.fromBelow)};
}

BackdropRing ReadRing(const Json& json) {
  json.AllowOnly({"model", "colors", "distance", "count", "width", "height", "clarity"});
  return {.model = ReadModel(json),
          .distance = json["distance"].As<float>(),
          .count = json["count"].As<int>(),
          .width = ReadSpread(json, "width", 1),
          .height = ReadSpread(json, "height", 1),
          .clarity = json["clarity"].As<float>()};
}

Landmark ReadLandmark(const Json& json) {
  json.AllowOnly({"at", "prop"});
  return {ReadProp(json["prop"]), json["at"].As<Vec3>()};
}

ParticleSettings ReadWeather(const Json& json) {
  json.AllowOnly({"look", "colors", "size", "rate", "wind"});
  const Vec3 wind = json["wind"].As<Vec3>();
  // The wind gives both direction and speed: (3, -4, 0) has a length of 5, so particles move at
  // 3.5 to 6.5.
  const float speed = glm::length(wind);
  return {.rate = json["rate"].As<float>(),
          .looping = true,
          .box = {30, 22, 60},
          .direction = Normalized(wind),
          .cone = 25,
          .speed = {speed * 0.7f, speed * 1.3f},
          .lifetime = {4, 6},
          .spin = {-120, 120},
          .look = json["look"].AsOneOf<ParticleLook>({{"dot", ParticleLook::SoftDot},
                                                      {"disc", ParticleLook::Disc},
                                                      {"spark", ParticleLook::Spark},
                                                      {"leaf", ParticleLook::Confetti}}),
          .size = ReadSpread(json, "size", 0.25f),
          .sizeOverLife = {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}},
          .colors = json["colors"].AsList<Color>()};
}

SceneryPlan ReadPlan(const WorldHolder& world) {
  const Json& json = world.scenery;
  json.AllowOnly({"light", "ground", "water", "fields", "backdrop", "checkpoint", "finish",
                  "weather", "emblems"});
  SceneryPlan plan;
  if (const Json* light = json.Find("light")) plan.lighting = ReadLighting(*light);
  // The key alone decides: with "water" present, its value is the colour and "ground" is not read.
  plan.isWater = json.Find("water") != nullptr;
  plan.groundColor = json[plan.isWater ? "water" : "ground"].As<Color>();
  // The fog's end serves as the default reach, so that props come up where the fog is thickest.
  for (const Json& field : json["fields"].items())
    ReadField(field, world.skyBoxSetting.fogEndDistance, plan.fields);

  for (const Json& ring : json["backdrop"].items())
    plan.backdrop.push_back(ReadRing(ring));
  plan.haze = world.skyBoxSetting.fogColor;

  if (const Json* mark = json.Find("checkpoint")) plan.atCheckpoint = ReadLandmark(*mark);
  if (const Json* mark = json.Find("finish")) plan.atFinish = ReadLandmark(*mark);
  if (const Json* weather = json.Find("weather")) plan.weather = ReadWeather(*weather);
  if (const Json* emblems = json.Find("emblems")) plan.emblems = ReadProps(*emblems);
  return plan;
}

}  // namespace

// Plans are known by asset name alone, so two worlds of the same name would share the first one's
// plan. Nothing is ever taken out, and later changes to the world's scenery are not seen.
const SceneryPlan& LoadSceneryPlan(const WorldHolder& world) {
  auto& plans = Shared<PlanCache>().plans;
  const auto found = plans.find(world.assetName);
  if (found != plans.end()) return found->second;
  return plans.emplace(world.assetName, ReadPlan(world)).first->second;
}

// The caller shares ownership, so a landscape that is still standing keeps its skyline when
// another world's takes its place here.
PaintedMeshes PaintedBackdrop(const SceneryPlan& plan) {
  auto& last = Shared<LastBackdrop>();
  if (last.plan != &plan) {
    last.meshes = std::make_shared<const std::vector<MeshPtr>>(
        PaintBackdrop(plan.backdrop, plan.lighting, plan.haze));
    // Set only after the painting, so that a failure there doesn't mark old meshes as this plan's.
    last.plan = &plan;
  }
  return last.meshes;
}

}  // namespace dorvent::gameplay
