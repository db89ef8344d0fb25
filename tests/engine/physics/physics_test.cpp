/*
 * Runs small scenes through whole frames and checks where bodies end up, what listeners are told
 * and what queries return. Box and Floor build colliders that stay put as scenery unless a
 * RigidBody is added, and a Recorder next to a collider or body collects the callbacks in the
 * order they come. At the usual frame rate a frame carries one physics step of 1/60 s, which the
 * counts of touches and the distances below rely on. Tests that loop over cases relaunch at the
 * start of each or destroy their objects at its end, so that one case does not disturb the next.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace dorvent::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters and exits are written down by the other object's name, so tests can compare their order;
// stays and touches come at each step and are only counted.
struct Recorder final : Component, ContactListener {
  void OnCollisionEnter(Collider& other) override { Note("hit", other); }
  void OnCollisionStay(Collider&) override { ++touches; }
  void OnCollisionExit(Collider& other) override { Note("left", other); }
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

  void Note(const char* what, const Collider& other) {
    heard.push_back(fmt::format("{} {}", what, other.object().name()));
  }

  std::vector<std::string> heard;
  int stays = 0;
  int touches = 0;
};

struct Spinner final : Component {
  void PhysicsUpdate() override {
    // Turns by 1000 degrees a second about x, which is about 16.7 degrees in a step of 1/60 s.
    object().SetRotation(Euler(1000 * Time::Delta(), 0, 0) * object().rotation());
  }
};

Object& Box(const char* name, Vec3 position, Vec3 size = Vec3(1)) {
  Object& box = NewObject(name).SetPosition(position);
  box.Add<BoxCollider>(size);
  return box;
}

Object& Floor(float top = 0) {
  // The box is 2 high and centred 1 below the given height, so its upper face lies exactly at top.
  return Box("floor", {0, top - 1, 0}, {200, 2, 200});
}

using PhysicsTest = test::EngineTest;

TEST_F(PhysicsTest, BodyRestsOnItsChildrenThenSleepsAndFallsWhenItsSupportGoes) {
  Object& floor = Floor(-2000);
  Object& holder = NewObject("holder").SetPosition({0, -1995, 0});
  auto& body = holder.Add<RigidBody>();
  auto& onBody = holder.Add<Recorder>();
  // Scaled by 2, the unit box reaches 1 below its own centre, which is 1 below the holder: the
  // body should rest with the holder 2 above the floor, at -1998.
  Object& foot = holder.AddChild("foot").SetLocalPosition({0, -1, 0}).SetLocalScale(2);
  foot.Add<BoxCollider>().SetSurface(0, 1);
  auto& onFoot = foot.Add<Recorder>();

  RunSeconds(4);
  EXPECT_NEAR(holder.position().y, -1998, 0.03f);
  EXPECT_TRUE(body.sleeping());
  EXPECT_THAT(onBody.heard, ElementsAre("hit floor"));
  EXPECT_THAT(onFoot.heard, ElementsAre("hit floor"));

  // The foot's underside is now level with the holder, so the body has to wake up and drop the
  // last 2 units, to -2000.
  foot.SetLocalPosition({0, 1, 0});
  RunSeconds(4);
  EXPECT_NEAR(holder.position().y, -2000, 0.03f);

  floor.Destroy();
  RunSeconds(1);
  // A second of free fall covers about 4.9 units, so a body left asleep in the air would fail
  // here.
  EXPECT_LT(holder.position().y, -2004);
}

/// The corners of a box of that size, about its centre.
std::vector<Vec3> Corners(Vec3 size) {
  std::vector<Vec3> corners;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the index pick the signs of x, y and z: corner 5 is binary 101, so of a
    // {2, 20, 20} box it gives (1, -10, 10).
    corners.push_back(size / 2.0f *
                      Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
  }
  return corners;
}

float Lowest(const Object& object, std::span<const Vec3> points) {
  // Starting from the largest float lets the first point replace it; with no points, that value is
  // what comes back.
  float lowest = std::numeric_limits<float>::max();
  for (const Vec3& point : points) {
    lowest = std::min(lowest, object.LocalToWorld(point).y);
  }
  return lowest;
}

/// A floor with its top at 0, turned on its side so that its own axes are not the world's.
void TurnedGround(bool hull) {
  // The quarter turn about z stands the shape's x axis upright, so its thickness of 2 spans from
  // -2 to 0 in the world.
  Object& ground = NewObject("ground").SetPosition({0, -1, 0}).SetRotation(Euler(0, 0, 90));
  if (hull) {
    ground.Add<HullCollider>(Corners({2, 20, 20}));
  } else {
    ground.Add<BoxCollider>(Vec3(2, 20, 20));
  }
}

TEST_F(PhysicsTest, HullsComeToRestOnTopOfWhatTheyFallOnOrStartIn) {
  const std::vector<Vec3> corners = Corners({0.6f, 0.3f, 0.4f});
  const struct {
    const char* what;
    float startHeight;
    bool onHull;
    bool asPart;
  } cases[] = {
      {"falling on a box", 1.5f, false, false},
      {"sunk into a box", -0.12f, false, false},
      {"falling on a hull", 1.5f, true, false},
      {"sunk into a hull", -0.12f, true, false},
      {"falling on a box as a part of its body", 1.5f, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Relaunch();
    TurnedGround(c.onHull);
    Object& body = NewObject("body").SetPosition({0.3f, c.startHeight, -0.2f});
    body.SetRotation(Euler(25, 40, 10));
    // Only this shape is measured at the end. In the case with parts it is a child, so its corners
    // go through the child's own transform as well as the body's.
    Object& shaped = c.asPart ? body.AddChild("part").SetLocalPosition({0.1f, 0, 0}) : body;
    shaped.Add<HullCollider>(corners);
    if (c.asPart) {
      body.AddChild("other part").SetLocalPosition({-0.1f, 0, 0}).Add<HullCollider>(corners);
    }
    auto& rigid = body.Add<RigidBody>();

    RunSeconds(5);
    EXPECT_TRUE(rigid.sleeping());
    // A hull's surface lies a centimetre outside its points, a box's on its faces.
    EXPECT_NEAR(Lowest(shaped, corners), c.onHull ? 0.02f : 0.01f, 0.005f);
  }
}

TEST_F(PhysicsTest, BallsAndCapsulesComeToRestOnAHull) {
  constexpr float kRadius = 0.2f;
  for (const bool ball : {true, false}) {
    SCOPED_TRACE(ball ? "a ball" : "a capsule");
    Relaunch();
    TurnedGround(/*hull=*/true);
    // The capsule starts nearly lying down, and ends on its side.
    Object& body = NewObject("body").SetPosition({0.3f, 1.5f, -0.2f}).SetRotation(Euler(0, 0, 80));
    if (ball) {
      body.Add<SphereCollider>(kRadius);
    } else {
      // The check below is the same for both shapes: a capsule left standing would hold its centre
      // higher than one radius and fail it.
      body.Add<CapsuleCollider>(kRadius, 1.0f);
    }
    body.Add<RigidBody>();

    RunSeconds(5);
    // Its surface is all margin, which a hull's adds to by a centimetre.
    EXPECT_NEAR(body.position().y - kRadius, 0.01f, 0.005f);
  }
}

TEST_F(PhysicsTest, ConstraintsKinematicStateAndParentsGovernMotion) {
  Object& parent = NewObject("parent");
  Object& box = Box("box", {}).SetParent(&parent);
  auto& body = box.Add<RigidBody>().SetConstraints(freeze::kPositionX | freeze::kPositionY);
  // An impulse of 6 on a mass of 2 gives 3 units a second. With x and y frozen, which also holds
  // the box against gravity, only z moves: 3 after a second.
  body.SetMass(2).AddImpulse({6, 6, 6});
  RunSeconds(1);
  EXPECT_LT(glm::distance(box.position(), Vec3(0, 0, 3)), 0.06f);

  // The freeze holds against the simulation, not against the parent: the box is carried 5 along x
  // while it goes on along z, from 3 to 6.
  parent.SetPosition({5, 0, 0});
  RunSeconds(1);
  EXPECT_LT(glm::distance(box.position(), Vec3(5, 0, 6)), 0.06f);

  const Vec3 heldAt = box.position();
  body.SetConstraints(freeze::kNothing).SetKinematic();
  RunSeconds(1);
  EXPECT_EQ(box.position(), heldAt);
  // The drawn position has to match too, so no leftover of the earlier motion is still being
  // smoothed in.
  EXPECT_EQ(box.drawnPosition(), heldAt);

  body.SetKinematic(false);
  RunSeconds(1);
  EXPECT_NEAR(body.velocity().y, -9.81f, 0.2f);
  // The 3 units a second along z from before are gone: a spell as kinematic body clears the
  // velocity, and only gravity has added to it since.
  EXPECT_EQ(body.velocity().z, 0);
}

TEST_F(PhysicsTest, ExplosionAtThePivotPushesTowardTheCentreOfMass) {
  Object& half = NewObject("half");
  half.Add<HullCollider>(std::vector<Vec3>{{0, 1, 0}, {0, -1, 1}, {0, -1, -1}, {-2, 0, 0}});
  auto& body = half.Add<RigidBody>();
  body.AddExplosion(10, half.position(), 100);
  // The push fits a linear falloff, 10 * (1 - 1 / 100) = 9.9, for a centre 1 unit away along -x.
  // That is the middle of the hull's bounds; the mean of its four corners, (-0.5, -0.25, 0), would
  // give a slanted push.
  EXPECT_LT(glm::distance(body.velocity(), Vec3(-9.9f, 0, 0)), 0.01f);
}

TEST_F(PhysicsTest, LayersThatDoNotMeetNeitherCollideNorOverlap) {
  Shared<Physics>().SetLayersMeet(3, MaskOf(4), false);
  Floor().SetLayer(4);
  Box("zone", {0, -3, 0}).SetLayer(4).GetComponent<Collider>()->SetTrigger();
  Object& box = Box("box", {0, 1, 0}).SetLayer(3);
  box.Add<RigidBody>();
  auto& recorder = box.Add<Recorder>();
  RunSeconds(1.5);
  // Free fall for 1.5 s covers about 11 units, so the box has gone through both the floor and the
  // trigger zone beneath it.
  EXPECT_LT(box.position().y, -5);
  EXPECT_THAT(recorder.heard, IsEmpty());
}

TEST_F(PhysicsTest, KinematicTriggerReportsEnterStayAndExitButNothingOnTheWayOfAJump) {
  Box("scenery", {0, 0, 5});
  Box("skipped", {0, 0, 10});
  Box("kinematic", {0, 0, 15}).Add<RigidBody>().SetKinematic();
  Object& probe = Box("probe", {});
  probe.GetComponent<Collider>()->SetTrigger();
  probe.Add<RigidBody>().SetKinematic();
  auto& recorder = probe.Add<Recorder>();

  // At 0 the probe touches nothing, at 5 it sits in the scenery, and the move to 15 leaps over the
  // box at 10.
  for (const float z : {0, 5, 15}) {
    probe.SetPosition({0, 0, z});
    RunFrames(3);
  }
  EXPECT_THAT(recorder.heard, ElementsAre("enter scenery", "exit scenery", "enter kinematic"));
  // Three steps in each of the two places where it overlaps something; the step of entering counts
  // as a stay too.
  EXPECT_EQ(recorder.stays, 6);
}

TEST_F(PhysicsTest, AKinematicBodyThatAsksTouchesScenerySolidsAndKinematicOnesOnItsWay) {
  Box("scenery", {0, 0, 5});
  auto& sceneryHears = FindObject("scenery")->Add<Recorder>();
  Object& wheel = NewObject("wheel").SetPosition({0, 0, 10});
  wheel.Add<RigidBody>().SetKinematic();
  wheel.AddChild("rope").Add<BoxCollider>(Vec3(2, 0.05f, 0.05f));
  Box("board", {0, 0, 15}).Add<RigidBody>().SetKinematic();
  Box("zone", {0, 0, 20}).GetComponent<Collider>()->SetTrigger();

  // Its own parts never touch each other, and one that does not ask hears nothing.
  Object& deaf = Box("deaf", {0, 3, 0});
  deaf.Add<RigidBody>().SetKinematic();
  auto& deafHears = deaf.Add<Recorder>();
  Object& knife = Box("knife", {});
  knife.AddChild("handle").SetLocalPosition({0, 0, -0.5f}).Add<BoxCollider>();
  auto& knifeBody = knife.Add<RigidBody>().SetKinematic().SetKinematicContacts();
  knife.Add<Recorder>();
  auto& knifeHears = *knife.GetComponent<Recorder>();

  // Carried along in steps, so that the thin rope is met between two of them.
  struct Thrower final : Component {
    // In 0.6 s this makes 36 steps of 0.4, ending at z = 14.4. The blade then reaches to 14.9,
    // into the board that begins at 14.5, while the handle ends at 14.4, just short of it.
    void PhysicsUpdate() override { object().SetPosition(object().position() + kForward * 0.4f); }
  };
  knife.Add<Thrower>();
  deaf.Add<Thrower>();
  RunSeconds(0.6);
  knife.GetComponent<Thrower>()->SetEnabled(false);
  RunFrames(3);
  EXPECT_THAT(knifeHears.heard,
              ElementsAre("hit scenery", "hit scenery", "left scenery", "left scenery", "hit rope",
                          "hit rope", "left rope", "left rope", "hit board"))
      << "the blade and the handle each, but only the blade reaches the board";
  // The other side is told the name of the object that holds the collider, so here the handle
  // appears under its own name rather than the body's.
  EXPECT_THAT(sceneryHears.heard,
              ElementsAre("hit knife", "hit handle", "left knife", "left handle"));
  EXPECT_THAT(deafHears.heard, IsEmpty());
  const int touching = knifeHears.touches;
  RunFrames(3);
  EXPECT_EQ(knifeHears.touches, touching + 3) << "at every step";

  // The solver takes the contact over from a body that is no longer kinematic, and nothing
  // tells of it once it is kinematic again without asking.
  knifeHears.heard.clear();
  // Without gravity the knife stays at the board while it is dynamic, instead of dropping away
  // from it.
  knifeBody.SetKinematic(false).SetUseGravity(false);
  RunFrames(3);
  knifeBody.SetKinematic().SetKinematicContacts(false);
  RunFrames(3);
  // The first two entries are the handover to the solver, heard as a leave and a new hit; the last
  // comes from turning kinematic without asking for contacts.
  EXPECT_THAT(knifeHears.heard, ElementsAre("left board", "hit board", "left board"));
}

TEST_F(PhysicsTest, ADynamicBodyIsToldWhileItTouchesAndWhenItLeaves) {
  Floor();
  Object& box = Box("box", {0, 0.6f, 0});
  auto& body = box.Add<RigidBody>();
  auto& recorder = box.Add<Recorder>();
  RunSeconds(1);
  ASSERT_THAT(recorder.heard, ElementsAre("hit floor"));
  // The box starts 0.1 above the floor and needs sqrt(2 * 0.1 / 9.81), about 0.14 s, to fall that
  // far. That is between 8 and 9 steps, so nine pass without a touch.
  EXPECT_EQ(recorder.touches, 60 - 9) << "from its landing on, asleep too";

  body.SetVelocity({0, 8, 0});
  RunSeconds(0.3);
  EXPECT_THAT(recorder.heard, ElementsAre("hit floor", "left floor"));
  const int touched = recorder.touches;
  // At 8 units a second upward the box is still in the air after these frames, so no touch may be
  // added.
  RunFrames(5);
  EXPECT_EQ(recorder.touches, touched);
}

TEST_F(PhysicsTest, AListenerAddedDuringAContactIsToldFromTheNextStep) {
  for (const bool onBody : {false, true}) {
    SCOPED_TRACE(onBody ? "on the body's object" : "on the collider's own");
    Relaunch();
    Floor();
    Object& holder = NewObject("holder").SetPosition({0, 0.6f, 0});
    holder.Add<RigidBody>();
    Object& box = onBody ? holder.AddChild("box") : holder;
    box.Add<BoxCollider>();
    // The box has landed by now, so the recorder added next missed the start of the contact and
    // can only hear that it goes on.
    RunSeconds(1);

    auto& recorder = (onBody ? holder : box).Add<Recorder>();
    RunFrames(3);
    EXPECT_EQ(recorder.touches, 3);
  }
}

TEST_F(PhysicsTest, OverlapsOfOneStepAreToldAsTheyBeganAndNotOfWhatAListenerRemoved) {
  struct Remover final : Component, ContactListener {
    void OnTriggerEnter(Collider&) override {
      // The removal happens in the middle of telling the overlaps of a step, after this one was
      // found but before the dart's listener hears of it.
      if (const auto doomed = FindObject("doomed")) doomed->DestroyNow();
    }
  };
  Box("far", {0, 0, 3}, Vec3(0.1f));
  Box("doomed", {0, 0, 2}, Vec3(0.1f));
  Box("near", {0, 0, 1}, Vec3(0.1f)).Add<Remover>();
  Object& dart = Box("dart", {}, Vec3(0.1f));
  dart.GetComponent<Collider>()->SetTrigger();
  // This is 4 units in a step of 1/60 s, so near, doomed and far are all passed within one step.
  // They were created in the opposite order, so only the way along the path explains the order
  // expected.
  dart.Add<RigidBody>().SetUseGravity(false).SetVelocity({0, 0, 240});
  auto& recorder = dart.Add<Recorder>();
  RunFrames(3);
  EXPECT_THAT(recorder.heard, ElementsAre("enter near", "enter far", "exit near", "exit far"));
}

TEST_F(PhysicsTest, FastTurningBladeNeverPassesAThinPlankUnreported) {
  constexpr float kSpeed = 30;
  // A fixed seed gives the same 200 trials on each run, so a failing trial number can be run
  // again.
  Random random(7);
  for (int trial = 0; trial < 200; ++trial) {
    Object& knife = NewObject("knife").SetRotation(Euler(random.Range(0.0f, 360.0f), 0, 0));
    knife.Add<RigidBody>().SetUseGravity(false).SetVelocity({0, -kSpeed, 0});
    knife.Add<Spinner>();
    Object& blade = knife.AddChild("blade");
    // The offset puts the hub at one end of the blade. In one step its tip, 2 units out, sweeps
    // about 0.58 by turning and the knife falls 0.5, both far more than the plank's thickness of
    // 0.1.
    blade.Add<BoxCollider>(Vec3(0.05f, 2, 0.05f), Vec3(0, 1, 0)).SetTrigger();
    auto& recorder = blade.Add<Recorder>();

    // A sliver of plank somewhere on the way of the blade's outer half, between two steps.
    const float time = random.Range(0.1f, 0.15f);
    const Vec3 along = Euler(1000 * time, 0, 0) * knife.up() * random.Range(1.0f, 1.8f);
    // The plank is centred where a point of the blade will be at that time: the hub has fallen
    // kSpeed * time, and the blade has turned by 1000 * time degrees. The 12 frames below last 0.2
    // s, past the latest time of 0.15 s.
    Object& plank = Box("plank", Vec3(0, -kSpeed * time, 0) + along, {4, 0.1f, 0.1f});

    RunFrames(12);
    ASSERT_THAT(recorder.heard, testing::Contains("enter plank")) << "trial " << trial;
    knife.DestroyNow();
    plank.DestroyNow();
  }
}

TEST_F(PhysicsTest, BodiesAreDrawnEvenlyBetweenSteps) {
  framesPerSecond = 144;
  Object& box = Box("box", {});
  box.Add<RigidBody>().SetUseGravity(false).SetVelocity({0, 0, 144});
  RunFrames(10);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = box.drawnPosition().z;
    RunFrames();
    // At 144 units a second and 144 frames a second, even motion is 1 unit a frame. Steps come
    // less often than frames, so showing the raw body position would alternate between standing
    // still and jumping.
    ASSERT_NEAR(box.drawnPosition().z - before, 1, 0.01f);
  }
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
  Physics& physics = Shared<Physics>();
  Floor();
  Object& ball = NewObject("ball").SetLayer(2);
  auto& sphere = ball.Add<SphereCollider>(1);
  Box("zone", {0, 10, 0}).GetComponent<Collider>()->SetTrigger();
  RunFrames();
  // No frame runs after this, so the queries must pick up the move and the scale by themselves.
  // The ball now has radius 2 and its top at y = 6.
  ball.SetPosition({0, 4, 0}).SetLocalScale(2);

  const Vec3 above(0, 20, 0);
  EXPECT_NEAR(physics.Raycast(above, -kUp, 30)->point.y, 6, 0.01f);
  EXPECT_NEAR(physics.Raycast(above, -kUp, 30, {MaskOf(0)})->distance, 20, 0.01f);
  EXPECT_NEAR(physics.Raycast(above, -kUp, 30, {.withTriggers = true})->point.y, 10.5f, 0.01f);
  // From 20 a ray of length 13 ends at 7, one unit above the ball.
  EXPECT_FALSE(physics.Raycast(above, -kUp, 13));
  EXPECT_EQ(physics.Raycast({2.5f, 20, 0}, -kUp, 30)->collider->object().name(), "floor");
  // The ray at the same place passes the ball, which ends at x = 2; the width of the box makes it
  // hit.
  EXPECT_EQ(physics.BoxCast({{2.5f, 20, 0}}, Vec3(1), -kUp, 30)->collider, &sphere);

  EXPECT_THAT(physics.OverlapBox({{1.6f, 5.6f, 0}}, Vec3(0.3f)), ElementsAre(&sphere));
  // With 0.3 as half extents, the nearest corner is (1.6, 1.6) from the ball's centre, 2.26 away
  // and outside radius 2, although the bounds overlap. The box before it has its corner at (1.3,
  // 1.3), 1.84 away.
  EXPECT_THAT(physics.OverlapBox({{1.9f, 5.9f, 0}}, Vec3(0.3f)), IsEmpty());
  EXPECT_LT(glm::distance(sphere.ClosestPoint({9, 4, 0}), Vec3(2, 4, 0)), 0.01f);
  // A point inside the collider is its own closest point.
  EXPECT_EQ(sphere.ClosestPoint({1, 4, 0}), Vec3(1, 4, 0));
}

TEST_F(PhysicsTest, AHeapFallsTheSameWayWhereverItLiesInMemory) {
  const auto drop = [this](int clutter) {
    Relaunch();
    std::vector<std::vector<char>> padding;
    Floor();
    std::vector<Object*> boxes;
    Random random(3);
    for (int i = 0; i < 60; ++i) {
      // With clutter 0 these buffers are empty; with 24 they take up to 240 bytes, and some are
      // freed again below. That shifts where later objects land in memory, while the seed keeps
      // the scene itself the same.
      padding.emplace_back(clutter * (i * 37 % 11));
      boxes.push_back(&Box("box", random.InsideUnitSphere() * 3.0f + Vec3(0, 4, 0)));
      boxes.back()->Add<RigidBody>();
      RunFrames();
      if (i % 3 == 0) padding.erase(padding.begin());
    }
    RunSeconds(1);
    std::vector<Vec3> positions;
    for (const Object* box : boxes) {
      positions.push_back(box->position());
    }
    return positions;
  };
  // The comparison is exact, since a solver order that hung on addresses would first show as tiny
  // differences.
  EXPECT_EQ(drop(0), drop(24));
}

}  // namespace
}  // namespace dorvent::engine
