/*
 * Checks the scenery of the game's worlds by collecting the meshes a follow camera would draw,
 * with no picture rendered. SpawnLandscape builds a world at a given ground height from a seed,
 * and Seen turns it into a list of items for one knife position. Lit items are treated as props
 * and unlit ones as the painted skyline. Later tests move the real camera and run frames, because
 * sky, light and water detail are settled there and not in the list.
 */
#include "gameplay/worlds/scenery.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"
#include "engine/ui/palette.h"
#include "gameplay/level/level_settings.h"
#include "gameplay/worlds/landscape.h"
#include "support/engine_test.h"

namespace dorvent::gameplay {
namespace {

constexpr float kGround = -6;

class SceneryTest : public test::EngineTest {
 protected:
  // Joins the three special worlds with both name lists; a world named in more than one place is
  // simply checked again.
  static WorldList EveryWorld() {
    const LevelSettings& settings = LoadLevelSettings();
    WorldList worlds = {settings.BONUSLEVEL, settings.PiggybankLevel, settings.CoinEnvironment};
    for (const WorldList* list : {&settings.worldNames_Base, &settings.worldNames_MoreWorldsAbTest})
      worlds.insert(worlds.end(), list->begin(), list->end());
    return worlds;
  }

  /// What the follow camera sees with the knife there.
  static std::vector<MeshItem> Seen(const Scenery& scenery, Vec3 knife) {
    DrawList list({knife + Vec3(11, 8, -12), Euler(20, -34, 0)}, 0.75f);
    scenery.AddTo(list);
    return list.meshes;
  }

  // Takes the translation column of each lit item's matrix. The skyline is left out, so the result
  // speaks for props alone.
  static std::vector<Vec3> Places(const std::vector<MeshItem>& items) {
    std::vector<Vec3> places;
    for (const MeshItem& item : items) {
      if (item.material.lit) places.emplace_back(item.matrix[3]);
    }
    return places;
  }
};

// One vertex near the warning red is enough. The vertex colour is multiplied by the material's
// first, so a white mesh with a red material is caught too.
bool LooksDangerous(const MeshItem& item) {
  return std::ranges::any_of(item.mesh->vertices, [&](const Vertex& vertex) {
    const Color gap = Color::Unpack(vertex.color) * item.material.color - ui::kRed;
    return glm::length(Vec3(gap.r, gap.g, gap.b)) < 0.3f;
  });
}

// The forbidden space runs from x -3 to 14 and upwards from y = -6 + 1.5 = -4.5, at any z. It
// takes in the knife's path at x 0 and the camera at x 11.
bool HidesTheCourse(const MeshItem& item) {
  return std::ranges::any_of(item.mesh->vertices, [&](const Vertex& vertex) {
    const Vec3 point = item.matrix * Vec4(vertex.position, 1);
    return item.material.lit && point.x > -3 && point.x < 14 && point.y > kGround + 1.5f;
  });
}

TEST_F(SceneryTest, NoWorldHidesTheCourseLooksDangerousOrCostsTooMuch) {
  for (const WorldHolder* world : EveryWorld()) {
    SCOPED_TRACE(world->assetName);
    const SceneryPlan& plan = LoadSceneryPlan(*world);
    Scenery& scenery = SpawnLandscape(*world, kGround, 3);
    if (plan.atCheckpoint) scenery.AddLandmark(*plan.atCheckpoint, {0, 0, 100});
    // The checkpoint landmark is optional, but value() throws for a world without a finish
    // landmark, which fails the test.
    scenery.AddLandmark(plan.atFinish.value(), {0, 0, 200});

    // Six views, from z 0 to 250, pass both landmarks at 100 and 200.
    for (float z = 0; z < 300; z += 50) {
      const std::vector<MeshItem> items = Seen(scenery, {0, 0, z});
      std::size_t triangles = 0;
      for (const MeshItem& item : items)
        triangles += item.mesh->submeshes[item.submesh].indexCount / 3;
      // The lower bound catches a world that is nearly bare, the upper one a world too costly to
      // draw.
      EXPECT_THAT(triangles, testing::AllOf(testing::Gt(3000u), testing::Lt(25000u)));
      EXPECT_TRUE(std::ranges::none_of(items, HidesTheCourse)) << z;
      EXPECT_TRUE(std::ranges::none_of(items, LooksDangerous)) << z;
    }
  }
}

TEST_F(SceneryTest, PropsFollowFromTheSeedAndStandStillAsTheCameraMoves) {
  const WorldHolder& meadow = LoadWorld("meadow");
  const Scenery& scenery = SpawnLandscape(meadow, kGround, 1);
  const std::vector<Vec3> places = Places(Seen(scenery, {}));
  // Compares positions exactly and in order, so the same seed has to place the same props in the
  // same sequence.
  EXPECT_EQ(Places(Seen(SpawnLandscape(meadow, kGround, 1), {})), places);
  EXPECT_NE(Places(Seen(SpawnLandscape(meadow, kGround, 2), {})), places);

  const std::vector<Vec3> later = Places(Seen(scenery, {0, 1, 3}));
  const auto kept = std::ranges::count_if(
      places, [&](Vec3 place) { return std::ranges::find(later, place) != later.end(); });
  // Props may enter or leave the view, but those that stay must not shift at all. Of 50 places, 50
  // * 3 / 4 gives 37, so at least 38 must be found again.
  EXPECT_GT(kept, std::ssize(places) * 3 / 4);
}

TEST_F(SceneryTest, CoversAnyLengthAndOnlyItsOwnLevelWhoseAirTheCameraFinds) {
  NewObject("Skies").Add<core::SkyBoxChanger>();
  Object& camera = NewObject("Camera").Add<Camera>().object();
  const WorldHolder& meadow = LoadWorld("meadow");
  const WorldHolder& vault = LoadWorld("coin");
  const Scenery& above = SpawnLandscape(meadow, kGround, 1);
  const Scenery& below = SpawnLandscape(vault, kGround - 2000, 1);

  // Props must still surround the knife 9000 along the course. The two checks after it keep levels
  // 2000 apart in height from showing in each other's view.
  EXPECT_GT(Places(Seen(below, {0, -2000, 9000})).size(), 50u);
  EXPECT_THAT(Seen(below, {}), testing::IsEmpty());
  EXPECT_THAT(Seen(above, {0, -2000, 0}), testing::IsEmpty());

  // Ends on the meadow again, so that returning to a level is tested as well as first reaching it.
  for (const WorldHolder* world : {&meadow, &vault, &meadow}) {
    camera.SetPosition({0, world == &vault ? -2000 : 0, 0});
    RunFrames();
    EXPECT_EQ(Shared<Environment>().sky, world->skyBoxSetting.skyBoxMaterial);
    EXPECT_EQ(Shared<Environment>().lighting.sun, LoadSceneryPlan(*world).lighting.sun);
  }
}

TEST_F(SceneryTest, SkylinesOfWorldsLeftBehindAreLetGoButNotWhileInSight) {
  const auto unlit = [](const std::vector<MeshItem>& items) {
    return std::ranges::count_if(items, [](const MeshItem& item) { return !item.material.lit; });
  };
  const SceneryPlan& meadow = LoadSceneryPlan(LoadWorld("meadow"));
  const SceneryPlan& desert = LoadSceneryPlan(LoadWorld("desert"));
  // A weak pointer does not keep the backdrop alive, so it expires as soon as its last owner lets
  // go.
  const std::weak_ptr<const std::vector<MeshPtr>> painted = PaintedBackdrop(meadow);
  EXPECT_EQ(PaintedBackdrop(meadow), painted.lock()) << "Painted once while its world lasts";
  PaintedBackdrop(desert);
  EXPECT_TRUE(painted.expired());

  const Scenery& inSight = SpawnLandscape(LoadWorld("meadow"), kGround, 1);
  const auto skyline = unlit(Seen(inSight, {}));
  // Asking for another world's backdrop released the meadow's above; now a spawned landscape still
  // shows it, so its skyline must stay.
  PaintedBackdrop(desert);
  // Without this, two empty skylines would also count as equal.
  EXPECT_GT(skyline, 0);
  EXPECT_EQ(unlit(Seen(inSight, {})), skyline);
}

TEST_F(SceneryTest, WaterIsDetailedOnlyAtTheBestQuality) {
  for (int level = 0; level < Quality::kLevelCount; ++level) {
    Shared<Quality>().SetLevel(level);
    const Object& landscape = SpawnLandscape(LoadWorld("lagoon"), kGround, 1).object();
    // The landscape is spawned after the level is set and given a frame to choose its water.
    // Exactly one of the two versions may then be active.
    RunFrames();
    EXPECT_EQ(landscape.FindDescendant("Pretty")->active(), level == 3);
    EXPECT_EQ(landscape.FindDescendant("Simple")->active(), level != 3);
  }
}

}  // namespace
}  // namespace dorvent::gameplay
