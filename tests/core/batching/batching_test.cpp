/*
 * Merges unit cubes through the static and the dynamic batching controllers and judges the result
 * by bounds: the extent of the visible or combined mesh tells which cubes went into it. Static
 * groups are baked at once or wait for the manager, while the dynamic controller collects changes
 * until they are applied.
 */
#include "core/batching/runtime_dynamic_batching_controller.h"
#include "core/batching/runtime_static_batching_controller.h"
#include "core/batching/runtime_static_batching_manager.h"
#include "engine/data/json.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spawn_model.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class BatchingTest : public test::EngineTest {
 protected:
  Object& Cube(Object& parent, float x) { return SpawnModel(parent, *cube).SetPosition({x, 0, 0}); }

  Object& StaticGroup(float x) {
    Object& group = NewObject("Group");
    // The cube is listed inside the Assemble call because the group may be baked before
    // StaticGroup returns, as the first case expects.
    Assemble([&] { group.Add<RuntimeStaticBatchingController>().Add(Cube(group, x)); });
    return group;
  }

  static Bounds CombinedBounds() {
    // The merged mesh is found by the prefix of its object's name; with none in the scene the
    // bounds are empty.
    const auto renderers = FindAll<MeshRenderer>();
    const auto combined = std::ranges::find_if(renderers, [](const auto& renderer) {
      return renderer->object().name().starts_with("Combined mesh");
    });
    return combined == renderers.end() ? Bounds() : (*combined)->bounds();
  }

  ModelPtr cube =
      BuildModel(Json::Parse(R"({"solids": [{"box": [1, 1, 1], "color": "#ffffff"}]})", "cube"));
};

TEST_F(BatchingTest, StaticGroupsAreBakedAtOnceOrTogetherUnderTheManager) {
  auto& manager = NewObject("Manager").Add<RuntimeStaticBatchingManager>();
  EXPECT_TRUE(StaticGroup(0).FindChild("Static batch"));

  manager.executeOnStart = false;
  const Object& first = StaticGroup(1);
  StaticGroup(3);
  // This group and the next lose themselves or their cube while waiting, and the manager has to
  // pass over both.
  StaticGroup(5).DestroyNow();
  StaticGroup(7).child(0).DestroyNow();
  EXPECT_FALSE(VisualBounds(first).empty());

  // The second call finds nothing pending, so the manager still has a single child afterwards.
  manager.ExecuteAllPending();
  manager.ExecuteAllPending();
  EXPECT_TRUE(VisualBounds(first).empty());
  EXPECT_EQ(manager.object().childCount(), 1);
  // Cubes at 1 and 3 reach half a unit further on each side, 0.5 to 3.5. Either of the lost ones,
  // at 5 and 7, would have stretched the maximum.
  EXPECT_FLOAT_EQ(VisualBounds(manager.object()).min.x, 0.5f);
  EXPECT_FLOAT_EQ(VisualBounds(manager.object()).max.x, 3.5f);
}

TEST_F(BatchingTest, WhatCanMoveIsNotFitForStaticBatching) {
  Object& parent = NewObject("Parent");
  Object& child = parent.AddChild("Child");
  auto& body = parent.Add<RigidBody>();
  // The answer is the reason against combining, and an empty string means fit. A body on the
  // parent counts too, unless it is kinematic.
  EXPECT_THAT(RuntimeStaticBatchingController::CanCombine(child), testing::HasSubstr("rigidbody"));
  body.SetKinematic();
  EXPECT_EQ(RuntimeStaticBatchingController::CanCombine(child), "");
  EXPECT_THAT(RuntimeStaticBatchingController::CanCombine(child.SetActive(false)),
              testing::HasSubstr("inactive"));
}

TEST_F(BatchingTest, EachDynamicMergeReplacesTheLast) {
  auto& batcher = NewObject("Batcher").Add<RuntimeDynamicBatchingController>();
  Object& row = NewObject("Row");
  Cube(row, 2);
  Cube(row, 6);
  Object& gone = Cube(row, 9);
  batcher.AddRecursive(row, /*instantly=*/false);
  gone.DestroyNow();
  EXPECT_TRUE(CombinedBounds().empty());
  batcher.ApplyPendingChanges();
  // Cubes at 2 and 6 span 1.5 to 6.5. The destroyed one at 9 would have made it 8.
  EXPECT_FLOAT_EQ(CombinedBounds().size().x, 5);

  batcher.AddRecursive(Cube(row, 20), /*instantly=*/true);
  // Had the earlier cubes stayed in the merge, the minimum would be 1.5.
  EXPECT_FLOAT_EQ(CombinedBounds().min.x, 19.5f);

  batcher.Clear();
  RunFrames();
  EXPECT_TRUE(CombinedBounds().empty());
}

}  // namespace
}  // namespace dorvent::core
