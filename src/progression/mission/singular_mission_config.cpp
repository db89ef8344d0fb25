/*
 * Turns the mission configuration's JSON into checked structures, so that bad values are refused
 * at loading and not met during a run. The helpers each read one piece and call Fail on the JSON
 * node that is wrong. SingularMissionConfig::Read takes the plain settings first, then the texts,
 * the look-alikes and the missions, and the asset's constructor runs it against the English texts.
 */
#include "progression/mission/singular_mission_config.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/localization/language.h"
#include "engine/data/json.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;

MissionType ReadMissionType(const Json& json) {
  const auto type = ParseMissionType(json.As<std::string>());
  // The dereference below relies on Fail not returning.
  if (!type) json.Fail("not a mission type");
  return *type;
}

// The text comes apart from the node because a kind may be a member's key or its value; the node
// is there to report the failure on.
MissionSliceTargetType ReadKind(const Json& json, std::string_view text) {
  const auto kind = core::ParseSliceTargetType(text);
  if (!kind || *kind == MissionSliceTargetType::None) json.Fail("not a kind of target");
  return *kind;
}

// Returns the key itself and not its text, which is looked up when the mission is shown.
std::string ReadKey(const Json& json, const core::Language& english) {
  auto key = json.As<std::string>();
  if (!english.Find(key)) json.Fail(fmt::format("{} is no text of the English language", key));
  return key;
}

Mission ReadMission(const Json& json) {
  json.AllowOnly(
      {"Type", "MinimumXFactor", "IsActive", "Difficulty", "ExcludeMissionSliceTargetTypes"});
  Mission mission;
  mission.Type = ReadMissionType(json["Type"]);
  if (mission.Type == MissionType::None) json["Type"].Fail("None is no mission");
  // Only Type is required. A mission that leaves out IsActive is off, and one without Difficulty
  // takes 0.5.
  mission.MinimumXFactor = json.Get("MinimumXFactor", 0);
  mission.IsActive = json.Get("IsActive", false);
  mission.Difficulty = json.Get("Difficulty", 0.5f);
  if (const Json* excluded = json.Find("ExcludeMissionSliceTargetTypes")) {
    for (const Json& kind : excluded->items()) {
      mission.ExcludeMissionSliceTargetTypes.push_back(ReadKind(kind, kind.As<std::string>()));
    }
  }
  // Flips are not counted: such a mission would show no text and never end.
  if (mission.IsActive && mission.Type == MissionType::FlipBladeXTimes) {
    json["IsActive"].Fail("FlipBladeXTimes cannot be completed");
  }
  return mission;
}

void ReadLookAlikes(const Json& list, SingularMissionConfig& config) {
  for (const Json& pair : list.members()) {
    // The key is the look-alike and the value is the kind that its cuts count as.
    const SameTargetTypeVisually lookAlike{ReadKind(pair, pair.key()),
                                           ReadKind(pair, pair.As<std::string>())};
    if (lookAlike.Type == lookAlike.EqualToType) pair.Fail("a kind cannot look like itself");
    config.SameTargetTypes.push_back(lookAlike);
  }
  // A chain would count a cut as a kind that is itself a look-alike, which no goal can be.
  for (const Json& pair : list.members()) {
    // This needs a second pass, because the kind a pair points to may be listed as a look-alike
    // only further down.
    const MissionSliceTargetType main = ReadKind(pair, pair.As<std::string>());
    if (std::ranges::find(config.SameTargetTypes, main, &SameTargetTypeVisually::Type) !=
        config.SameTargetTypes.end()) {
      pair.Fail("looks like a kind that is itself a look-alike");
    }
  }
}

}  // namespace

std::vector<MissionTypeDescription> SingularMissionConfig::DefaultDescriptions() {
  std::vector<MissionTypeDescription> descriptions;
  for (int type = 0; type < kMissionTypeCount; ++type) {
    const auto mission = static_cast<MissionType>(type);
    // Gives keys such as mission.type.FallForXSeconds, one for each type with None included.
    descriptions.push_back({mission, fmt::format("mission.type.{}", MissionTypeName(mission))});
  }
  return descriptions;
}

SingularMissionConfig SingularMissionConfig::Read(const Json& file, const core::Language& english) {
  file.AllowOnly({"AppearanceInterval", "IndicatorDisappearDelay", "IndicatorMoveAmount",
                  "GeneralDifficulty", "RewardAmount", "AverageFallSpeed",
                  "MissionTypeDescriptions", "SliceTargetTypeDescriptions", "SameTargetTypes",
                  "Missions"});
  SingularMissionConfig config;
  config.AppearanceInterval = file["AppearanceInterval"].As<int>();
  if (config.AppearanceInterval < 1) file["AppearanceInterval"].Fail("expected 1 or more");
  config.IndicatorDisappearDelay = file.Get("IndicatorDisappearDelay", 0.6f);
  config.IndicatorMoveAmount = file.Get("IndicatorMoveAmount", -774.0f);
  config.GeneralDifficulty = file.Get("GeneralDifficulty", 0.5f);
  config.RewardAmount = file["RewardAmount"].As<int>();
  if (config.RewardAmount < 0) file["RewardAmount"].Fail("expected 0 or more");
  config.AverageFallSpeed = file["AverageFallSpeed"].As<float>();
  // Divides the course length.
  if (!(config.AverageFallSpeed > 0)) file["AverageFallSpeed"].Fail("expected more than 0");

  if (const Json* descriptions = file.Find("MissionTypeDescriptions")) {
    for (const Json& entry : descriptions->members()) {
      const auto type = ParseMissionType(entry.key());
      if (!type) entry.Fail("not a mission type");
      // The list must already hold an entry for each type, as DefaultDescriptions builds it,
      // because the result of the search is dereferenced at once. Types that the file leaves out
      // keep the key they had.
      auto& slot =
          *std::ranges::find(config.MissionTypeDescriptions, *type, &MissionTypeDescription::Type);
      slot.Description = ReadKey(entry, english);
    }
  } else {
    // Without a list in the file the keys already in the configuration are used, so they get the
    // same check that ReadKey makes.
    for (const MissionTypeDescription& entry : config.MissionTypeDescriptions) {
      if (!english.Find(entry.Description)) {
        file.Fail(fmt::format("MissionTypeDescriptions: {} is no text of the English language",
                              entry.Description));
      }
    }
  }
  for (const Json& entry : file["SliceTargetTypeDescriptions"].members()) {
    config.SliceTargetTypeDescriptions.push_back(
        {ReadKind(entry, entry.key()), ReadKey(entry, english)});
  }
  ReadLookAlikes(file["SameTargetTypes"], config);
  for (const Json& mission : file["Missions"].items()) {
    config.Missions.push_back(ReadMission(mission));
  }
  return config;
}

// The English texts serve only to check the keys during the read; the configuration keeps the
// keys.
SingularMissionConfigAsset::SingularMissionConfigAsset()
    : config(SingularMissionConfig::Read(Json::LoadAsset(SingularMissionConfig::kFile),
                                         core::ParseLanguage(core::ReadLanguageFile("en")))) {}

}  // namespace dorvent::progression
