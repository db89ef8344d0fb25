/*
 * Loads the descriptions of targets from targets.json and looks them up by kind. The shared
 * catalogue reads the whole asset while it is constructed, so a broken entry shows up there even
 * if its kind is never asked for. Later lookups only search the finished map.
 */
#include "gameplay/cutting/target_catalogue.h"

#include <map>

#include <fmt/core.h>

#include "engine/data/json.h"
#include "engine/scene/shared.h"

namespace dorvent::gameplay {
namespace {

TargetDescription ReadTarget(const Json& json) {
  using Shape = TargetDescription::Shape;
  // A new property has to be added to this list as well as read below.
  json.AllowOnly({"model", "name", "collider", "sound", "particles"});
  const auto kind = core::ParseSliceTargetType(json.key());
  if (!kind) json.Fail("not a kind of target");
  const Json& particles = json["particles"];
  particles.AllowOnly({"kind", "colors"});

  // The file gives sounds without their prefix: "fruit" becomes "cut_fruit". Dust is not among the
  // debris names, so no entry can choose it.
  return {.kind = *kind,
          .model = json["model"].As<std::string>(),
          .name = json["name"].As<std::string>(),
          .collider = json["collider"].AsOneOf<Shape>(
              {{"box", Shape::Box}, {"sphere", Shape::Sphere}, {"hull", Shape::Hull}}),
          .sound = "cut_" + json["sound"].As<std::string>(),
          .debris = particles["kind"].AsOneOf<Debris>({{"juice", Debris::Juice},
                                                       {"chips", Debris::Chips},
                                                       {"crumbs", Debris::Crumbs},
                                                       {"sparkles", Debris::Sparkles}}),
          .debrisColors = particles["colors"].AsList<Color>()};
}

struct Catalogue {
  Catalogue() {
    const Json json = Json::LoadAsset("targets.json");
    for (const Json& entry : json.members()) {
      const TargetDescription target = ReadTarget(entry);
      // Should two entries give the same kind, emplace keeps the first.
      targets.emplace(target.kind, target);
    }
  }

  std::map<core::MissionSliceTargetType, TargetDescription> targets;
};

}  // namespace

// The reference points into the shared catalogue, so callers need no copy while that exists.
const TargetDescription& DescribeTarget(core::MissionSliceTargetType kind) {
  const auto& targets = Shared<Catalogue>().targets;
  const auto found = targets.find(kind);
  if (found == targets.end()) {
    throw DataError(fmt::format("targets.json: {}: missing", core::SliceTargetTypeName(kind)));
  }
  return found->second;
}

}  // namespace dorvent::gameplay
