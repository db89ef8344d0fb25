/*
 * Runs frames on a test engine and compares the callbacks that objects receive with the order
 * expected of them. Witness components write into a journal owned by the fixture and can run an
 * action from inside a callback, which is how the tests destroy, deactivate or throw in the middle
 * of a frame. Take empties the journal between steps. Other tests here measure resident memory
 * after blocks are freed, count physics steps, and follow poses, template loading and taps.
 */
#include <cstdlib>
#include <cstring>

#include "engine/input/touch.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "platform/memory.h"
#include "support/engine_test.h"
#include "support/process_memory.h"

namespace dorvent {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Named {
 public:
  virtual std::string name() const = 0;

 protected:
  ~Named() = default;
};

/// Writes its callbacks down, and then does whatever the test has attached to them.
class Witness final : public Component, public Named {
 public:
  explicit Witness(Journal& journal) : journal_(journal) {}

  std::string name() const override { return object().name(); }

  std::map<std::string, Action> on;
  int updates = 0;
  int steps = 0;

 private:
  // Writes the entry before running the action, so a callback is on record even if its action
  // throws or destroys the object.
  void Note(const std::string& callback) {
    journal_.push_back(name() + "." + callback);
    if (on.contains(callback)) on[callback]();
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
  void PhysicsUpdate() override { ++steps; }

  void Update() override {
    ++updates;
    if (on.contains("update")) on["update"]();
  }

  Journal& journal_;
};

class Lifecycle : public test::EngineTest {
 protected:
  // Shutting the engine down makes witnesses write to journal, a member of this class that is gone
  // by the time the base class is destroyed. The engine therefore has to go first.
  ~Lifecycle() override { engine.reset(); }

  Witness& Watch(Object& object) { return object.Add<Witness>(journal); }
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;
};

TEST_F(Lifecycle, ASceneIsWiredWholeThenCreatedInOrderThenStarted) {
  Shared<Scenes>().Register(1, [this] {
    // By a's create callback b is already in place; hidden is inactive and so left out of the
    // count of 2.
    Watch(NewObject("a")).on["create"] = [] { EXPECT_EQ(FindAll<Named>().size(), 2u); };
    Watch(NewObject("b"));
    Watch(NewObject("hidden")).object().SetActive(false);
    EXPECT_THAT(journal, IsEmpty());
  });
  Shared<Scenes>().Load(1);
  RunFrames(2);
  EXPECT_THAT(Take(),
              ElementsAre("a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"));

  engine.reset();
  // hidden was not created, so it gets no quit, disable or destroy either. Each stage passes over
  // both objects before the next one begins.
  EXPECT_THAT(Take(),
              ElementsAre("a.quit", "b.quit", "a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(Lifecycle, ActivationIsSynchronousAndReentrant) {
  Object& blinked = NewObject("blinked").SetActive(false);
  Watch(blinked);
  // Both switches take effect within this line. No start follows, because the object is off again
  // by the time the frame runs.
  blinked.SetActive(true).SetActive(false);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("blinked.create", "blinked.enable", "blinked.disable"));

  Object& shy = NewObject("shy").SetActive(false);
  // Turning itself off in create holds back shy's own enable and all callbacks of its child; the
  // next activation resumes at enable without a second create.
  Watch(shy).on["create"] = [&shy] { shy.SetActive(false); };
  Watch(shy.AddChild("child"));
  shy.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("shy.create"));
  shy.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("shy.enable", "child.create", "child.enable"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndHandlesGoNull) {
  Object& parent = NewObject("parent");
  const Handle<Named> child = Watch(parent.AddChild("child"));
  parent.Destroy();
  parent.Destroy();
  EXPECT_EQ(child->name(), "child");

  RunFrames();
  EXPECT_FALSE(child);
  EXPECT_FALSE(Find<Named>(Inactive::Include));
  EXPECT_THROW(child->name(), MissingReference);
}

TEST_F(Lifecycle, ACallbackMayDestroyItsOwnObjectOrThrowAndTheFrameGoesOn) {
  Object& parent = NewObject("parent");
  Witness& suicidal = Watch(parent.AddChild("child"));
  // The child destroys itself during its update, and its destroy callback then destroys the
  // parent. The count of 1 below shows that this nesting does not run the callback twice.
  suicidal.on["update"] = [&] { suicidal.object().DestroyNow(); };
  suicidal.on["destroy"] = [&] { parent.DestroyNow(); };
  Watch(NewObject("thrower")).on["update"] = [] { Handle<Object>()->Destroy(); };
  const Witness& bystander = Watch(NewObject("bystander"));

  const test::ExpectedError error("Witness on \"thrower\": Handle<Object> is missing");
  RunFrames(2);
  EXPECT_EQ(bystander.updates, 2);
  EXPECT_EQ(std::ranges::count(journal, "child.destroy"), 1);
  EXPECT_FALSE(FindObject("parent", Inactive::Include));
}

TEST_F(Lifecycle, LoadsAreDeferredAlsoWhileTimeStandsStillAndSpareWhatIsKept) {
  auto& scenes = Shared<Scenes>();
  scenes.Register(0, [] { NewObject("loader"); });
  scenes.Register(
      1, [this] { Watch(NewObject("game")).on["start"] = [] { NewObject("made by game"); }; });
  NewObject("manager").KeepAcrossLoads();
  const Handle<Object> old = NewObject("old");
  Time::SetScale(0);
  scenes.Load(0);
  EXPECT_TRUE(old);
  RunFrames();
  EXPECT_FALSE(old);

  const auto load = scenes.LoadAdditive(1);
  load->allowActivation = false;
  RunFrames(3);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(FindObject("game"));

  load->allowActivation = true;
  RunFrames(2);
  scenes.Unload(0);
  RunFrames();
  EXPECT_TRUE(load->done);
  EXPECT_FALSE(FindObject("loader"));
  // Made in game's start, this object outlives the unloading of scene 0, so it does not belong to
  // the scene that was loaded first.
  EXPECT_TRUE(FindObject("made by game"));
  EXPECT_TRUE(FindObject("manager"));
}

/// Blocks of a scene that lie between others that outlive it, as a level's do.
class Clutter final : public Component {
 public:
  explicit Clutter(std::vector<std::unique_ptr<char[]>>& staying) {
    for (int i = 0; i < 256; ++i) {
      blocks_.push_back(std::make_unique<char[]>(kBlock));
      std::memset(blocks_.back().get(), 1, kBlock);
      // A small block that stays after each large one keeps the freed ones from merging into a
      // single span.
      staying.push_back(std::make_unique<char[]>(64));
    }
  }

  static constexpr std::size_t kBlock = 64 << 10;

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
};

TEST_F(Lifecycle, WhatAFinishedSceneFreedGoesBackToTheSystemWithinASecond) {
  if (test::kSanitized) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
  platform::KeepFreedMemory();
  std::vector<std::unique_ptr<char[]>> staying;
  auto& scenes = Shared<Scenes>();
  scenes.Register(1, [&staying] { NewObject("level").Add<Clutter>(staying); });
  scenes.Register(2, [] { NewObject("next"); });
  scenes.Load(1);
  RunFrames();
  const long full = platform::ResidentBytes();
  scenes.Load(2);
  RunFrames(60);
  // The level held 256 blocks of 64 KiB, 16 MiB in all; more than 12 MiB must be gone again, which
  // leaves under 4 MiB for other growth.
  EXPECT_LT(platform::ResidentBytes(), full - (12 << 20));
}

TEST_F(Lifecycle, LargeBlocksGoBackAsTheyAreFreedInARunThatDrawsNothing) {
  if (test::kSanitized) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
  constexpr std::size_t kLarge = 1 << 20;
  constexpr int kBlocks = 64;
  // A texture let go, larger than the blocks that follow. Volatile, so that it is not left out.
  void* volatile texture = std::malloc(8 * kLarge);
  std::memset(texture, 1, 8 * kLarge);
  // Freeing a mapped block of 8 MiB lets glibc raise its threshold for mapping, so the 1 MiB
  // blocks below may come from the heap, where free alone need not return them.
  std::free(texture);
  std::vector<void*> large;
  std::vector<std::unique_ptr<char[]>> staying;
  for (int i = 0; i < kBlocks; ++i) {
    large.push_back(std::malloc(kLarge));
    std::memset(large.back(), 1, kLarge);
    staying.push_back(std::make_unique<char[]>(64));
  }
  const long full = platform::ResidentBytes();
  for (void* block : large)
    std::free(block);
  EXPECT_LT(platform::ResidentBytes(), full - (kBlocks - 8) * static_cast<long>(kLarge));
}

TEST_F(Lifecycle, PhysicsStepsSixtyTimesAGameSecondAtAnyFrameRate) {
  Witness& witness = Watch(NewObject("body"));
  for (const int rate : {30, 60, 144}) {
    framesPerSecond = rate;
    witness.steps = 0;
    RunSeconds(2);
    // 120 is 2 seconds of 60 steps: two a frame at 30 frames per second, while at 144 some frames
    // go without one.
    EXPECT_EQ(witness.steps, 120) << rate;
  }
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(witness.steps, 120);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndAnglesReadBack) {
  Object& parent = NewObject("parent");
  parent.SetPosition({1, 2, 3}).SetRotation(Euler(0, 90, 0)).SetLocalScale(2);
  Object& child = NewObject("child").SetPosition({5, 0, 0}).SetRotation(Euler(-30, 10, 200));
  child.SetParent(&parent);
  EXPECT_LT(glm::distance(child.position(), Vec3(5, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(child.eulerAngles(), Vec3(330, 10, 200)), 1e-2f);
  EXPECT_LT(glm::distance(parent.forward(), kRight), 1e-5f);

  parent.SetPosition({1, 12, 3});
  // The parent rises from 2 to 12 and takes the child from 0 to 10; a turn about y leaves heights
  // alone.
  EXPECT_NEAR(child.position().y, 10, 1e-4f);
}

TEST_F(Lifecycle, TemplatesLoadLaterCanFailAndCanBeInspectedWithoutComingToLife) {
  const Template good{"Good", [this](Object& root) { Watch(root); }};
  const Template bad{"Bad", [this](Object& root) {
                       Watch(root);
                       throw std::runtime_error("torn");
                     }};
  Inspect(good, [](const Object& root) { EXPECT_TRUE(root.GetComponent<Named>()); });

  Journal results;
  const auto note = [&](Handle<Object> made) { results.push_back(made ? made->name() : "none"); };
  Object& owner = NewObject("owner");
  Object& gone = NewObject("gone");
  InstantiateAsync(owner, bad, {}, note);
  InstantiateAsync(owner, good, {}, note);
  InstantiateAsync(gone, good, {}, note);
  gone.DestroyNow();
  EXPECT_THAT(journal, IsEmpty());

  const test::ExpectedError error("Could not load Bad: torn");
  RunFrames();
  // bad reports an empty handle, good its clone, and gone nothing at all, since its owner was
  // destroyed before the load.
  EXPECT_THAT(results, ElementsAre("none", "Good(Clone)"));
  EXPECT_THAT(journal,
              ElementsAre("Good(Clone).create", "Good(Clone).enable", "Good(Clone).start"));
}

TEST_F(Lifecycle, TapsBetweenTwoFramesAllArriveBeforeThatFramesPhysics) {
  const Witness& witness = Watch(NewObject("body"));
  auto& touch = Shared<Touch>();
  std::vector<int> stepsAtTap;
  touch.OnFingerDown.Add([&] { stepsAtTap.push_back(witness.steps); });
  for (int tap = 0; tap < 2; ++tap) {
    touch.Press(0, {1, 1});
    touch.Release(0);
  }
  RunFrames();
  // Both taps were handled before the frame's first physics step, so the step count is 0 each
  // time; neither is merged into the other.
  EXPECT_THAT(stepsAtTap, ElementsAre(0, 0));
  EXPECT_THAT(touch.fingers(), IsEmpty());
}

}  // namespace
}  // namespace dorvent
