/*
 * Cuts melons above a ground and follows the halves until they lie still. GroundController then
 * replaces resting pieces with combined meshes, so CutPieces runs empty while the triangles stay
 * on screen. The tests judge this by comparing pictures, by the renderer's statistics and by
 * whether the bodies still exist. The fixture's ground, targets and pieces are shared by its
 * helpers, and physics needs simulated seconds to settle before anything is checked.
 */
#include "gameplay/worlds/ground_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spawn_model.h"
#include "gameplay/cutting/cut_pieces.h"
#include "support/gl_test.h"

namespace dorvent::gameplay {
namespace {

class GroundControllerTest : public test::GlTest {
 protected:
  GroundControllerTest() {
    ground.Add<BoxCollider>(Vec3(200, 2, 200), Vec3(0, -1, 0));
    ground.Add<GroundController>();
    // The view meets the ground about 22 / tan 55° = 15 ahead, near z = 17, among melons cut at z
    // 10 to 22.
    NewObject("Camera").SetPosition({0, 22, 2}).SetRotation(Euler(55, 0, 0)).Add<Camera>();
  }

  std::vector<RigidBody*> CutMelon(Vec3 position, Color tint = kWhite) {
    const ModelPtr melon = LoadModel("targets/watermelon");
    Object& whole = SpawnModel(targets, *melon).SetPosition(position).child(0);
    whole.GetComponent<MeshRenderer>()->tint = tint;
    Collider& collider = whole.Add<BoxCollider>(melon->bounds).SetTrigger();
    return pieces.Cut(collider, position, kRight, melon->inside);
  }

  // Recognises combined objects by the start of their name, so renaming them would bring this
  // count to 0.
  static int CombinedObjects() {
    return std::ranges::count_if(FindAll<MeshRenderer>(), [](const auto& renderer) {
      return renderer->object().name().starts_with("Combined mesh for material");
    });
  }

  // Members are initialised before the constructor's body, which already uses ground.
  Object& ground = NewObject("Ground");
  Object& targets = NewObject("Targets");
  CutPieces& pieces = NewObject("Pieces").Add<CutPieces>();
};

TEST_F(GroundControllerTest, MergedPiecesLookAsTheyDidLoose) {
  // While the controller is asleep, the pieces can come to a complete stop.
  RunFrames();
  ground.GetComponent<GroundController>()->StopAllRoutines();
  // A tint other than white shows whether merging keeps the colour of the piece.
  CutMelon({0, 1, 12}, Color{1, 0.8f, 0.6f});
  RunSeconds(CutPieces::kLifetime + 3);
  ASSERT_EQ(pieces.count(), 2) << "pieces on the ground do not expire";
  const Bitmap loose = Draw();

  core::MeshCombineController combiner;
  for (Object* piece : pieces.object().children()) {
    combiner.Add(*piece);
    piece->Destroy();
  }
  // The loose pieces must be gone before drawing, or they would cover up faults in the merged
  // mesh.
  RunFrames();
  const Bitmap& merged = Draw();
  int changed = 0;
  for (std::size_t i = 0; i < loose.pixels.size(); ++i) {
    const Color gap = Color::Unpack(loose.pixels[i]) - Color::Unpack(merged.pixels[i]);
    // Adds 1 for a visibly different pixel: a gap of 0.03 in all three channels has length 0.052
    // and counts.
    changed += glm::length(Vec3(gap.r, gap.g, gap.b)) > 0.05f;
  }
  EXPECT_LT(changed, 30);
}

TEST_F(GroundControllerTest, DrawCallsDoNotGrowWithThePiecesAtRest) {
  const auto drawCallsAfterCutting = [&](int melons) {
    // Rows of three: i = 0 lands at x -3, z 10 and i = 14 at x 3, z 22.
    for (int i = 0; i < melons; ++i)
      CutMelon(Vec3(i % 3 * 3 - 3, 1, 10 + i / 3 * 3));
    RunSeconds(12);
    EXPECT_EQ(pieces.count(), 0);
    EXPECT_EQ(CombinedObjects(), 2) << "one for the skin and one for the flesh";
    Draw();
    return renderer->stats().drawCalls;
  };
  const int few = drawCallsAfterCutting(2);
  // Read before the next cutting, whose Draw replaces the statistics.
  const auto fewTriangles = renderer->stats().triangles;
  EXPECT_LE(drawCallsAfterCutting(15), few + 2);
  EXPECT_GT(renderer->stats().triangles, 3 * fewTriangles);

  // Beyond the stretch's limit, pieces vanish instead.
  drawCallsAfterCutting(15);
  // By now 2 + 15 + 15 = 32 melons have been cut, and the next 15 must add no triangle.
  const auto full = renderer->stats().triangles;
  drawCallsAfterCutting(15);
  EXPECT_EQ(renderer->stats().triangles, full);

  ground.Destroy();
  RunFrames(2);
  EXPECT_EQ(CombinedObjects(), 0);
}

TEST_F(GroundControllerTest, LeavesAloneWhatMovesAndWhatIsNoPiece) {
  Object& deadKnife = NewObject("Knife").SetPosition({20, 1, 0});
  deadKnife.Add<BoxCollider>();
  const Handle<RigidBody> knife = deadKnife.Add<RigidBody>();

  const std::vector<RigidBody*> halves = CutMelon({0, 0.5f, 12});
  // Unlike the raw pointers, a handle can be tested after its body has been destroyed.
  const Handle<RigidBody> sliding = *halves[0];
  const Handle<RigidBody> resting = *halves[1];
  for (int frame = 0; frame < 300; ++frame) {
    ASSERT_TRUE(sliding);
    // Renewed before every frame so that friction cannot stop the piece; keeping y leaves gravity
    // at work.
    sliding->SetVelocity({0, sliding->velocity().y, 3});
    RunFrames();
  }
  EXPECT_FALSE(resting);
  EXPECT_TRUE(knife);
}

}  // namespace
}  // namespace dorvent::gameplay
