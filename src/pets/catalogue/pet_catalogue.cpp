/*
 * Turns the JSON of the pets into a checked PetCatalogue, or fails at the first rule that a field
 * breaks. Read goes through the sets and their stages first, then compares the levels across all
 * of them, and takes the accessories last, because these name points that the stages define. The
 * checks lean on one another: later steps read the first stage of the first set without testing
 * that it exists, so the tests for empty lists must stay ahead of them.
 */
#include "pets/catalogue/pet_catalogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/values/pet_values.h"
#include "engine/data/json.h"
#include "engine/geometry/model.h"

namespace dorvent::pets {
namespace {

// Loads the model just to see that it can be built and drops the result. A DataError is reported
// again on the JSON field, so that the message leads to the entry in the pets file.
void CheckModel(const Json& field, const std::string& model) {
  try {
    engine::LoadModel(model);
  } catch (const DataError& error) {
    field.Fail(fmt::format("names no model that can be built ({})", error.what()));
  }
}

// An empty list is accepted here, but no catalogue can pass with it: every accessory needs a
// point, and at least one accessory is required.
std::vector<AccessoryPoint> ReadAccessories(const Json& list) {
  std::vector<AccessoryPoint> points;
  for (const Json& item : list.items()) {
    item.AllowOnly({"name", "at"});
    points.push_back({item["name"].As<std::string>(), item["at"].As<Vec3>()});
  }
  return points;
}

PetStage ReadStage(const Json& entry) {
  entry.AllowOnly({"model", "levelToUnlock", "levelToUnlockV2", "evolveReward", "color", "mouth",
                   "accessories"});
  PetStage stage;
  stage.model = entry["model"].As<std::string>();
  CheckModel(entry["model"], stage.model);
  stage.levelToUnlock = entry["levelToUnlock"].As<int>();
  stage.levelToUnlockV2 = entry["levelToUnlockV2"].As<int>();
  stage.evolveReward = entry["evolveReward"].As<int>();
  if (stage.evolveReward < 0) entry["evolveReward"].Fail("expected 0 or more");
  stage.color = entry["color"].As<Color>();
  stage.mouth = entry["mouth"].As<Vec3>();
  stage.accessories = ReadAccessories(entry["accessories"]);
  return stage;
}

// Compares the names alone, since a point may sit at another place on each stage.
bool SamePoints(const std::vector<AccessoryPoint>& a, const std::vector<AccessoryPoint>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name) return false;
  }
  return true;
}

/// Every accessory goes on a point that every stage has.
std::vector<PetAccessory> ReadWearables(const Json& list,
                                        const std::vector<AccessoryPoint>& points) {
  std::vector<PetAccessory> accessories;
  for (const Json& item : list.items()) {
    item.AllowOnly({"name", "model", "point"});
    PetAccessory& accessory = accessories.emplace_back();
    accessory.name = item["name"].As<std::string>();
    accessory.model = item["model"].As<std::string>();
    CheckModel(item["model"], accessory.model);
    accessory.point = item["point"].As<std::string>();
    const bool known = std::ranges::any_of(
        points, [&](const AccessoryPoint& point) { return point.name == accessory.point; });
    if (!known) item["point"].Fail("names no point of the stages");
  }
  return accessories;
}

/// The first generation's one pet grows through every stage of every set in turn, and the
/// introduction evolves it at level 2; each pet of the second generation grows on its own, from a
/// first stage that it has from the start.
void CheckLevels(const Json& sets, const std::vector<PetSet>& read) {
  // Kept across sets, while previousV2 starts again with each one. With first-generation levels 1,
  // 2 and 5 in the first set, the second must start at 6 or above, yet its levelToUnlockV2 may
  // start at 1 again.
  int previous = 0;
  for (std::size_t set = 0; set < read.size(); ++set) {
    const Json& stages = sets.items()[set]["stages"];
    int previousV2 = 0;
    for (std::size_t stage = 0; stage < read[set].stages.size(); ++stage) {
      const PetStage& entry = read[set].stages[stage];
      const Json& json = stages.items()[stage];
      if (set == 0 && stage == 0 && entry.levelToUnlock != 1) {
        json["levelToUnlock"].Fail("expected 1: the pet starts in the first stage");
      }
      if (set == 0 && stage == 1 && entry.levelToUnlock != 2) {
        json["levelToUnlock"].Fail("expected 2: the introduction evolves the pet at level 2");
      }
      if (entry.levelToUnlock <= previous) {
        json["levelToUnlock"].Fail("expected a level above every stage before it, of any set");
      }
      previous = entry.levelToUnlock;
      if (stage == 0 && entry.levelToUnlockV2 > 1) {
        json["levelToUnlockV2"].Fail("expected 1 or below: a bought pet shows its first stage");
      }
      if (stage > 0 && entry.levelToUnlockV2 <= previousV2) {
        json["levelToUnlockV2"].Fail("expected a level above the stage before it");
      }
      previousV2 = entry.levelToUnlockV2;
    }
  }
}

}  // namespace

PetCatalogue::PetCatalogue() : PetCatalogue(Read(Json::LoadAsset(kFile))) {}

PetCatalogue PetCatalogue::Read(const Json& file) {
  file.AllowOnly({"secondsBetweenHungers", "sets", "accessories"});
  // The tagged constructor is needed here: the default one calls Read, and would recurse without
  // end.
  PetCatalogue catalogue{Empty{}};
  catalogue.secondsBetweenHungers = file["secondsBetweenHungers"].As<float>();
  if (catalogue.secondsBetweenHungers <= 0) {
    file["secondsBetweenHungers"].Fail("expected more than 0");
  }
  const Json& sets = file["sets"];
  if (sets.items().empty()) sets.Fail("expected at least one set");
  if (sets.items().size() > static_cast<std::size_t>(core::PetValues::kMostSets)) {
    sets.Fail(fmt::format("expected at most {} sets", core::PetValues::kMostSets));
  }
  for (const Json& entry : sets.items()) {
    entry.AllowOnly({"name", "stages"});
    PetSet& set = catalogue.sets.emplace_back();
    set.name = entry["name"].As<std::string>();
    const Json& stages = entry["stages"];
    for (const Json& stage : stages.items()) {
      set.stages.push_back(ReadStage(stage));
      // Looked up anew for each stage, because growing either vector can move its elements. The
      // very first stage is compared with itself and passes.
      const auto& first = catalogue.sets.front().stages.front().accessories;
      if (!SamePoints(set.stages.back().accessories, first)) {
        stage["accessories"].Fail("expected the same points in the same order as every stage");
      }
    }
    // Has to come before the next set is read, whose stages are compared with the first stage of
    // the first set.
    if (set.stages.empty()) stages.Fail("expected at least one stage");
  }
  CheckLevels(sets, catalogue.sets);
  catalogue.accessories =
      ReadWearables(file["accessories"], catalogue.sets.front().stages.front().accessories);
  if (catalogue.accessories.empty()) file["accessories"].Fail("expected at least one accessory");
  return catalogue;
}

}  // namespace dorvent::pets
