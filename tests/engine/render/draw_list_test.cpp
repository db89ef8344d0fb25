#include "engine/render/draw_list.h"

#include "engine/data/json.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/spawn_model.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

class DrawListTest : public test::EngineTest {
 protected:
  /// Looks along +z from the origin, under a sun behind it whose shadows fall forward and down.
  DrawList ListUnderSun() const {
    const Viewpoint view{};
    const Vec3 toSun = Normalized(Vec3(0, 1, -1));
    DrawList list(view, 1);
    list.shadowFrustum.emplace(ShadowVolume::Around(view, 1, 60, toSun, 1024).viewProjection);
    list.shadowReach = -toSun * 30.0f;
    list.shadowDistance = 60;
    return list;
  }

  void AddCube(DrawList& list, Vec3 position) const {
    list.AddMesh(cube, materials, glm::translate(Mat4(1), position), {kWhite});
  }

  MeshPtr cube =
      BuildModel(Json::Parse(R"({"solids": [{"box": [1, 1, 1], "color": "#ffffff"}]})", "cube"))
          ->parts[0]
          .mesh;
  std::vector<MaterialPtr> materials{std::make_shared<Material>()};
};

TEST_F(DrawListTest, ACasterOffScreenStaysOnlyIfItsShadowCanComeDownOnSomethingSeen) {
  // Above the top of the picture; its shadow comes into view some 6 units along the beam.
  constexpr Vec3 kCaster{0, 10, 5};
  const struct {
    Vec3 receiver;
    bool kept;
  } cases[] = {
      {{0, -3, 20}, true},  // Far below: the shadow comes into view before it reaches it.
      {{0, 9, 40}, false},  // Only 2 below: the shadow would have to pass it to be seen.
  };
  for (const auto& [receiver, kept] : cases) {
    SCOPED_TRACE(fmt::format("receiver at {}", receiver.y));
    DrawList list = ListUnderSun();
    AddCube(list, receiver);
    AddCube(list, kCaster);
    ASSERT_EQ(list.meshes.size(), 2u);
    ASSERT_FALSE(list.meshes[1].seen);
    ASSERT_TRUE(list.meshes[0].seen && list.meshes[0].receivesShadow);

    list.DropCastersBelowReceivers();
    EXPECT_EQ(list.meshes.size(), kept ? 2u : 1u);
    EXPECT_TRUE(list.meshes[0].seen);
  }
}

TEST_F(DrawListTest, AStandInCastsTheShadowWhileItsMeshIsOutOfSightOrSmallInIt) {
  const auto standIn = std::make_shared<Mesh>(*cube);
  const struct {
    Vec3 position;
    bool seen;
    bool standsIn;
  } cases[] = {
      {{0, 0, 5}, true, false},   // Large in the picture: it casts its own.
      {{0, 0, 40}, true, true},   // A tiny cube far ahead.
      {{0, 10, 5}, false, true},  // Above the picture.
  };
  for (const auto& [position, seen, standsIn] : cases) {
    SCOPED_TRACE(fmt::format("at depth {}, height {}", position.z, position.y));
    DrawList list = ListUnderSun();
    list.AddMesh(cube, materials, glm::translate(Mat4(1), position),
                 {.tint = kWhite, .shadowStandIn = standIn});
    // The mesh while it is seen, then the stand-in if it casts in its place.
    ASSERT_EQ(list.meshes.size(), (seen ? 1u : 0u) + (standsIn ? 1u : 0u));
    if (seen) {
      const MeshItem& item = list.meshes.front();
      EXPECT_EQ(item.mesh, cube);
      EXPECT_TRUE(item.seen && item.receivesShadow);
      EXPECT_EQ(item.castsShadow, !standsIn);
    }
    if (standsIn) {
      const MeshItem& item = list.meshes.back();
      EXPECT_EQ(item.mesh, standIn);
      EXPECT_TRUE(item.castsShadow);
      EXPECT_FALSE(item.seen || item.receivesShadow);
    }
  }

  // A fading mesh casts no shadow, so neither does its stand-in.
  DrawList list = ListUnderSun();
  list.AddMesh(cube, materials, glm::translate(Mat4(1), Vec3(0, 10, 5)),
               {.tint = kWhite.WithAlpha(0.5f), .shadowStandIn = standIn});
  EXPECT_TRUE(list.meshes.empty());
}

TEST_F(DrawListTest, WithNothingSeenToReceiveThemNoCasterOffScreenStays) {
  DrawList list = ListUnderSun();
  AddCube(list, {0, 10, 5});
  ASSERT_EQ(list.meshes.size(), 1u);
  list.DropCastersBelowReceivers();
  EXPECT_TRUE(list.meshes.empty());
}

}  // namespace
}  // namespace dorvent
