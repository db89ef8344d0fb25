/*
 * Turns a world's JSON asset into a WorldHolder and keeps it for later calls. LoadWorld looks in a
 * shared cache first and calls ReadWorld only on a miss. ReadWorld fills the struct field by
 * field, with helpers for the track colours and for the sky and fog, and each object states the
 * keys it accepts before it is read.
 */
#include "gameplay/level/world_holder.h"

#include <map>

#include <fmt/format.h>

#include "engine/audio/sound_library.h"

namespace dorvent::gameplay {
namespace {

// A map's entries stay where they are as others are added, so the references that LoadWorld hands
// out remain valid. The transparent comparison allows a lookup by string_view without building a
// string.
struct WorldCache {
  std::map<std::string, WorldHolder, std::less<>> worlds;
};

// The values are listed in the order of the fields of TrackColors, so a change to one order needs
// the same change to the other.
TrackColors ReadTrack(const Json& json) {
  json.AllowOnly({"top", "body", "accent"});
  return {json["top"].As<Color>(), json["body"].As<Color>(), json["accent"].As<Color>()};
}

Sky ReadSky(const Json& json) {
  json.AllowOnly({"top", "horizon", "cloudColor", "clouds", "stars", "discColor", "discDirection"});
  Sky sky;
  sky.top = json.Get("top", sky.top);
  sky.horizon = json.Get("horizon", sky.horizon);
  sky.cloudColor = json.Get("cloudColor", sky.cloudColor);
  sky.clouds = json.Get("clouds", sky.clouds);
  sky.stars = json.Get("stars", sky.stars);
  sky.discColor = json.Get("discColor", sky.discColor);
  sky.discDirection = json.Get("discDirection", sky.discDirection);
  return sky;
}

// Copies the world's asset name and id, so both must be set before this runs.
void ReadAir(const Json& json, WorldHolder& world) {
  core::WorldSkyboxFogSettings& air = world.skyBoxSetting;
  air.Name = world.assetName;
  air.worldID = world.world_ID;
  if (const Json* sky = json.Find("sky")) air.skyBoxMaterial = ReadSky(*sky);
  // The horizon is the fog's colour unless the fog names its own. This has to follow the reading
  // of the sky and precede the early return, so that a world without a "fog" entry gets it too.
  air.fogColor = air.skyBoxMaterial.horizon;

  const Json* fog = json.Find("fog");
  if (!fog) return;
  fog->AllowOnly({"enabled", "start", "end", "color"});
  world.UseFog = fog->Get("enabled", world.UseFog);
  air.fogStartDistance = fog->Get("start", air.fogStartDistance);
  air.fogEndDistance = fog->Get("end", air.fogEndDistance);
  air.fogColor = fog->Get("color", air.fogColor);
}

WorldHolder ReadWorld(std::string_view assetName) {
  const Json json = Json::LoadAsset(fmt::format("worlds/{}.json", assetName));
  json.AllowOnly({"id", "name", "icon", "music", "track", "checkpoint", "finishCheckpoint",
                  "chunks", "sky", "fog", "scenery"});
  WorldHolder world;
  world.assetName = assetName;
  world.world_ID = json["id"].As<int>();
  world.worldName = json["name"].As<std::string>();
  world.Icon = json["icon"].As<std::string>();
  world.music = json["music"].As<std::string>();
  // Checked as the file is read, so that a wrong name is reported at its JSON entry.
  if (!HasMusic(world.music)) json["music"].Fail("no such piece in sounds/music");
  world.track = ReadTrack(json["track"]);
  world.checkPoint = json.Get("checkpoint", world.checkPoint);
  world.finishCheckPointRef = json.Get("finishCheckpoint", world.finishCheckPointRef);
  if (const Json* chunks = json.Find("chunks")) {
    world.customTargetElements = chunks->AsList<std::string>();
  }
  ReadAir(json, world);
  if (const Json* scenery = json.Find("scenery")) world.scenery = *scenery;
  return world;
}

}  // namespace

const WorldHolder& LoadWorld(std::string_view assetName) {
  auto& worlds = Shared<WorldCache>().worlds;
  const auto found = worlds.find(assetName);
  if (found != worlds.end()) return found->second;
  // The file is read before anything is inserted, so a world that fails to load leaves no entry
  // behind and the next call reads it again.
  return worlds.emplace(assetName, ReadWorld(assetName)).first->second;
}

}  // namespace dorvent::gameplay
