/*
 * Checks what happens when the knife meets a target: the mesh is replaced by two halves owned by
 * CutPieces, the rest of a stack comes down, and events carry the score. Some cases call CheckCut
 * or Hit directly to leave the flight out of it; others drop the knife so that physics finds the
 * contacts. Halves live for CutPieces::kLifetime, while their meshes are shared between cuts and
 * must go when the CutPieces object does.
 */
#include "core/events/game_events.h"
#include "core/objects/taggable.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/cutting/cut_pieces.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {
namespace {

using core::MissionSliceTargetType;
using CuttingTest = test::KnifeCourse;

TEST_F(CuttingTest, EveryKindIsCutDownTheMiddleIntoHalvesThatPartAndLaterGo) {
  CutPieces& pieces = *knife.checker->pieces;
  // Kind 0 is left out; each of the others gets its own place, 2 units further along than the
  // last, so kind 3 stands at z = 16.
  for (int kind = 1; kind < core::kSliceTargetTypeCount; ++kind) {
    const auto type = static_cast<MissionSliceTargetType>(kind);
    SCOPED_TRACE(core::SliceTargetTypeName(type));
    KnifeTarget& target = SpawnTarget(*course, type, {.position = {0, 0, 10 + 2.0f * kind}});
    knife.holder->SetPosition(target.object().position() + Vec3(0, 3, -2));
    const int before = pieces.count();
    knife.checker->CheckCut(*target.object().GetComponent<Collider>());

    ASSERT_EQ(pieces.count(), before + 2);
    EXPECT_FALSE(target.object().GetComponent<MeshRenderer>()->enabled());
    for (const int side : {1, -1}) {
      // The order of the children matters: the half on the +x side is added first, the one on the
      // -x side second.
      const Object& half = pieces.object().child(side > 0 ? before : before + 1);
      const MeshRenderer& renderer = *half.GetComponent<MeshRenderer>();
      const Bounds bounds = renderer.mesh->bounds;
      // The cut runs through x = 0 of the mesh, so the +x half begins there and the -x half ends
      // there.
      EXPECT_NEAR(side > 0 ? bounds.min.x : bounds.max.x, 0, 0.03f);
      // Its shadow out of sight comes from its hull: fewer triangles, within the half.
      ASSERT_TRUE(renderer.shadowStandIn);
      EXPECT_LT(renderer.shadowStandIn->indices.size(), renderer.mesh->indices.size());
      const Bounds& hull = renderer.shadowStandIn->bounds;
      // Positive on an axis only where the hull sticks out of the half.
      const Vec3 beyond = glm::max(bounds.min - hull.min, hull.max - bounds.max);
      EXPECT_LE(std::max({beyond.x, beyond.y, beyond.z}), 1e-5f);
      // Multiplying by the side makes outward motion positive for both halves, so one bound serves
      // both.
      EXPECT_GT(half.GetComponent<RigidBody>()->velocity().x * side, 1.5f);
    }
  }
  knife.holder->SetPosition({});
  RunSeconds(CutPieces::kLifetime + 0.5);
  EXPECT_EQ(pieces.count(), 0);
}

TEST_F(CuttingTest, LettingGoDropsTheKnifeStraightThroughAStack) {
  for (const int rate : {30, 60, 144}) {
    // The rate also sets how many frames RunUntilStuck allows: 1.5 seconds are 45 frames at 30 and
    // 216 at 144. The longer the frame, the further the knife falls between two looks for
    // contacts, and still no block may be missed.
    framesPerSecond = rate;
    Begin();
    Stack(20, 25);
    DropFrom({17.4f, 18}, {6, -4});
    ASSERT_TRUE(RunUntilStuck(1.5f));
    EXPECT_EQ(cuts, 25) << rate;

    TapKnife();
    EXPECT_GT(knife.body->velocity().z, 6);
  }
}

TEST_F(CuttingTest, FourQuickCutsLeaveTheFlightAlone) {
  for (const int count : {4, 5}) {
    Begin();
    // Moved far down so that the floor cannot stop the knife; what happens to its forward speed
    // then comes from the cuts alone.
    floor->SetPosition({0, -20, 0});
    Stack(20, count);
    DropFrom({18.5f, 5}, {1, -15});
    RunSeconds(0.5);
    ASSERT_EQ(cuts, count);
    // After four cuts the knife must still move forward, after five it must not: the limit lies
    // between them.
    EXPECT_EQ(knife.body->velocity().z > 0, count == 4);
  }
}

TEST_F(CuttingTest, WhatStoodOnACutTargetComesDownAndStandsAgain) {
  Stack(20, 6);
  Object& floating = Target({0, 8, 20}).object();
  RunFrames();
  // The indices below rely on the order of creation: 0 to 5 are the stack from the bottom up, 6 is
  // the floating one.
  const auto targets = course->GetComponentsInChildren<KnifeTarget>();
  const float height = targets[1]->object().position().y;
  for (const int cut : {1, 3}) {
    knife.checker->CheckCut(*targets[cut]->object().GetComponent<Collider>());
  }
  RunSeconds(1.5);

  int level = 0;
  // With 1 and 3 gone, targets 0, 2, 4 and 5 must close up to levels 0, 1, 2 and 3, so 5 comes
  // down by two heights.
  for (const int standing : {0, 2, 4, 5}) {
    EXPECT_NEAR(targets[standing]->object().position().y, height * level++, 0.03f);
  }
  // It was not made with inStack, so it must stay in the air although it hangs over the same z.
  EXPECT_EQ(floating.position().y, 8);
}

TEST_F(CuttingTest, EachSortOfTargetScoresInItsOwnWayAndOnce) {
  std::vector<std::string> heard;
  Events().OnTargetCut.OnITargetableRaise.Add([&] { heard.push_back("cut"); });
  Events().OnTargetCutPositionMultiplierScenario.OnRaiseVector3.Add(
      [&] { heard.push_back("popup"); });
  Events().OnTargetCutCustomScore.OnRaiseIntVector3.Add(
      [&](int score, Vec3) { heard.push_back(std::to_string(score)); });
  const auto hitTwice = [&](KnifeTarget& target) {
    target.Hit();
    target.Hit();
    // Hands over what was heard and empties the list, so each target is judged on its own two
    // hits. The second hit must add nothing.
    return std::exchange(heard, {});
  };
  using testing::ElementsAre;
  const Vec3 aside(0, 0, 50);

  EXPECT_THAT(hitTwice(Target(aside)), ElementsAre("cut", "popup"));
  EXPECT_THAT(hitTwice(Target(aside, {.diamondScore = 25})), ElementsAre("25"));

  KnifeTarget& quiet = Target(aside);
  quiet.ignorePopup = true;
  EXPECT_THAT(hitTwice(quiet), ElementsAre("cut"));

  KnifeTarget& piggy = Target(aside);
  piggy.isPiggybank = true;
  piggy.piggybankScore = 7;
  // What the level was bought at, not the bar's, which is back at 1 before the first cut.
  Values().piggybankMultiplier.Value = 1;
  Values().piggybankLevelMultiplier.Value = 3;
  // 7 times the level's 3.
  EXPECT_THAT(hitTwice(piggy), ElementsAre("21"));
  KnifeTarget& unmultiplied = Target(aside);
  unmultiplied.isPiggybank = true;
  unmultiplied.piggybankScore = 7;
  // A multiplier of 0 must count as 1, or the score would be wiped out.
  Values().piggybankLevelMultiplier.Value = 0;
  EXPECT_THAT(hitTwice(unmultiplied), ElementsAre("7"));
  Values().piggybankLevelMultiplier.Value = 1;

  KnifeTarget& coin = Target(aside);
  coin.followsBonusLevel = true;
  coin.customScore = 9;
  Values().bonusLevelActive.Value = true;
  coin.Hit();
  // In the bonus level the coin's customScore of 9 becomes the multiplier itself.
  EXPECT_EQ(Values().multiplier.Value, 9);
}

TEST_F(CuttingTest, ATargetMarkedToStayWholeIsHitButNotSliced) {
  Object& whole = Target({0, 0, 6.5f}).object();
  whole.Add<core::Taggable>().Select(marks::kNoCutSeparate);
  TapKnife();
  ASSERT_TRUE(RunUntilStuck());
  EXPECT_EQ(cuts, 1);
  EXPECT_TRUE(whole.GetComponent<MeshRenderer>()->enabled());
  EXPECT_EQ(knife.checker->pieces->count(), 0);
}

TEST_F(CuttingTest, CutsAreSharedWithinALevelAndGoWithIt) {
  CutPieces& pieces = *knife.checker->pieces;
  const auto cutAt = [&](float z) {
    KnifeTarget& target =
        SpawnTarget(*course, MissionSliceTargetType::block, {.position = {0, 0, z}});
    knife.holder->SetPosition(target.object().position() + Vec3(0, 3, -2));
    knife.checker->CheckCut(*target.object().GetComponent<Collider>());
    // Only a weak pointer is returned, since a shared one held here would keep the mesh alive and
    // the last check could not succeed.
    return std::weak_ptr(
        pieces.object().child(pieces.count() - 1).GetComponent<MeshRenderer>()->mesh);
  };
  const std::weak_ptr<const Mesh> first = cutAt(10);
  EXPECT_EQ(cutAt(14).lock(), first.lock()) << "a stack's planks are cut alike";
  RunSeconds(CutPieces::kLifetime + 0.5);
  ASSERT_EQ(pieces.count(), 0);

  pieces.object().Destroy();
  RunFrames();
  EXPECT_TRUE(first.expired()) << "the next level would inherit the halves of this one";
}

}  // namespace
}  // namespace dorvent::gameplay
