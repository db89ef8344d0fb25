/*
 * Reads levels.json into one shared LevelSettings, which LoadLevelSettings hands out. The
 * constructor takes the plain numbers itself and leaves the worlds and chunk pools to ReadWorlds
 * and ReadPools, with unknown members refused at each step. Worlds are kept as pointers to what
 * LoadWorld returns, so those objects have to outlive the settings.
 */
#include "gameplay/level/level_settings.h"

namespace dorvent::gameplay {
namespace {

std::vector<std::string> ReadNames(const Json& list) {
  // An empty base list would leave a level with no world or chunk to pick, so it fails here. The
  // extra lists may be empty.
  if (list.items().empty()) list.Fail("must not be empty");
  return list.AsList<std::string>();
}

void ReadPools(const Json& json, LevelSettings& settings) {
  json.AllowOnly({"base", "extra", "piggyBank"});
  settings.newLevelSettings.defaultLevelChunksRef = ReadNames(json["base"]);
  settings.newLevelSettings.newLevelChunksAbTestRef = json["extra"].AsList<std::string>();
  settings.piggybankChunks = ReadNames(json["piggyBank"]);
}

void ReadWorlds(const Json& json, LevelSettings& settings) {
  json.AllowOnly({"base", "extra", "bonus", "piggyBank", "coin"});
  for (const std::string& name : ReadNames(json["base"])) {
    settings.worldNames_Base.push_back(&LoadWorld(name));
  }
  for (const std::string& name : json["extra"].AsList<std::string>()) {
    settings.worldNames_MoreWorldsAbTest.push_back(&LoadWorld(name));
  }
  settings.BONUSLEVEL = &LoadWorld(json["bonus"].As<std::string>());
  settings.PiggybankLevel = &LoadWorld(json["piggyBank"].As<std::string>());
  settings.CoinEnvironment = &LoadWorld(json["coin"].As<std::string>());
  // The coin level draws from this world's own chunks and has no other pool to fall back on.
  if (settings.CoinEnvironment->customTargetElements.empty()) json["coin"].Fail("has no chunks");
}

struct LoadedSettings : LevelSettings {
  LoadedSettings() {
    const Json json = Json::LoadAsset("levels.json");
    json.AllowOnly({"slots", "smallestPool", "longestAtLevel", "seed", "worlds", "pools"});
    minMaxNumberOfTargetsInLevel = json["slots"].As<Vec2>();
    if (minMaxNumberOfTargetsInLevel.x < 1) json["slots"].Fail("a course needs a slot");
    minNumberOfTargetsInPool = json["smallestPool"].As<int>();
    maxPlayerLevel = json["longestAtLevel"].As<int>();
    newLevelSettings.levelSeed = json["seed"].As<int>();
    ReadWorlds(json["worlds"], *this);
    ReadPools(json["pools"], *this);
  }
};

}  // namespace

const LevelSettings& LoadLevelSettings() {
  return Shared<LoadedSettings>();
}

}  // namespace dorvent::gameplay
