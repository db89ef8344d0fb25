/*
 * Checks the shipped models against what slicing needs. Every model must be made of closed meshes,
 * each kind of target must have its own model, and targets must stand on their origin and cut into
 * two closed, sizeable halves. The tests read the asset folders, so a new model is covered without
 * a change here.
 */
#include <filesystem>
#include <set>

#include "core/targets/mission_slice_target_type.h"
#include "engine/data/json.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/model.h"
#include "engine/geometry/slicer.h"
#include "engine/math/random.h"
#include "platform/paths.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using ModelAssets = test::EngineTest;

TEST_F(ModelAssets, EveryModelLoadsAndIsClosed) {
  const std::filesystem::path root = platform::AssetPath("models");
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    if (file.is_directory()) continue;
    const std::string name = file.path().lexically_relative(root).replace_extension();
    for (const ModelPart& part : LoadModel(name)->parts) {
      EXPECT_TRUE(IsClosed(*part.mesh)) << name << ", " << part.name;
    }
  }
}

TEST_F(ModelAssets, EveryKindOfTargetHasAModelOfItsOwn) {
  const Json catalogue = Json::LoadAsset("targets.json");
  std::set<ModelPtr> models;
  // Starts at 1, so kind 0 needs no catalogue entry. The insertion fails if two kinds lead to the
  // same model pointer.
  for (int kind = 1; kind < kSliceTargetTypeCount; ++kind) {
    const Json& entry = catalogue[SliceTargetTypeName(static_cast<MissionSliceTargetType>(kind))];
    EXPECT_TRUE(models.insert(LoadModel(entry["model"].As<std::string>())).second) << entry.key();
  }
}

TEST_F(ModelAssets, EveryTargetStandsOnItsOriginAndCutsIntoClosedHalves) {
  Random random;
  for (const std::string& name : platform::ListAssets("models/targets", ".json")) {
    SCOPED_TRACE(name);
    const ModelPtr model = LoadModel("targets/" + name);
    // Stops here on any other count, since the code below works on the first part alone.
    ASSERT_EQ(model->parts.size(), 1u);
    EXPECT_NEAR(model->bounds.min.y, 0, 0.06f);

    const Mesh& mesh = *model->parts.front().mesh;
    // One fixed and one random cut through mid-height. For a volume of 2, the halves must add up
    // to 2 within 0.02 and the smaller must exceed 0.1.
    for (Vec3 normal : {kRight, random.OnUnitSphere()}) {
      const Halves halves = Slice(mesh, {0, mesh.bounds.center().y, 0}, normal).value();
      EXPECT_TRUE(IsClosed(halves.front) && IsClosed(halves.back));
      EXPECT_NEAR((Volume(halves.front) + Volume(halves.back)) / Volume(mesh), 1, 0.01f);
      EXPECT_GT(std::min(Volume(halves.front), Volume(halves.back)), 0.05f * Volume(mesh));
    }
  }
}

}  // namespace
}  // namespace dorvent::core
