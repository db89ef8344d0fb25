/*
 * Checks how values, failures and lifetimes travel along chains of promises. Resolving a promise
 * runs its steps within the call, so most results are checked without running a frame. A step may
 * hand on a value, return another promise to wait for, or throw, which skips the steps up to the
 * next Catch. Steps also belong to an owner or to the scene and are dropped with it.
 */
#include "engine/async/promise.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

using PromiseTest = test::EngineTest;

class Host final : public Component {};

TEST_F(PromiseTest, CarriesValuesSynchronouslyAndWaitsForReturnedPromises) {
  // A promise object is a handle to shared state, which is why a const one can be resolved and why
  // the copy returned from the step settles together with inner.
  const PromiseOf<int> first;
  const PromiseOf<std::string> inner;
  std::string seen;
  const Promise done = first.Then([](int n) { return n * 2; })
                           .Then([&](int n) {
                             seen += std::to_string(n);
                             return inner;
                           })
                           .Then([&](const std::string& text) { seen += text; });
  const Promise all = Promise::All({done, first, Promise::Resolved(), Promise::All({})});

  first.Resolve(21);
  // The first outcome stands; a later Resolve or Reject changes nothing.
  first.Resolve(1);
  first.Reject("too late");
  EXPECT_EQ(seen, "42");
  EXPECT_TRUE(all.pending());
  inner.Resolve("!");
  EXPECT_EQ(seen, "42!");
  EXPECT_TRUE(all.resolved());
  RunFrames();
}

TEST_F(PromiseTest, AThrowSkipsTheRestAndIsLoggedUnlessCaught) {
  const auto failing = [](const char* reason) {
    return Promise::Resolved().Then([=] { throw std::runtime_error(reason); }).Then([] {
      ADD_FAILURE() << "ran after a rejection";
    });
  };
  std::string caught;
  const Promise recovered =
      Promise::All({Promise(), failing("handled")}).Catch([&](const std::string& reason) {
        caught = reason;
      });
  EXPECT_EQ(caught, "handled");
  EXPECT_TRUE(recovered.resolved());

  const test::ExpectedError error("overlooked");
  failing("overlooked");
  RunFrames();
}

TEST_F(PromiseTest, StepsDieWithTheirOwnerOrSceneAndLetGoOfWhatTheyHold) {
  Object& kept = NewObject("Kept");
  kept.KeepAcrossLoads();
  Object& doomed = NewObject("Doomed");
  const Promise promise;
  auto held = std::make_shared<int>();
  std::string ran;
  // This step holds the very promise that holds it. Dropping it with the scene breaks that cycle,
  // and the use count of 1 shows that its captures are gone.
  promise.Then([&ran, held, promise] { ran += "scene"; });
  promise.Then(doomed, [&] { ran += "doomed"; });
  promise.Then(kept, [&] { ran += "kept"; });

  Shared<Scenes>().Register(1, [] {});
  Shared<Scenes>().Load(1);
  RunFrames();
  EXPECT_EQ(held.use_count(), 1);
  promise.Resolve();
  EXPECT_EQ(ran, "kept");
}

Routine Sum(PromiseOf<int> first, PromiseOf<int> second, int* sum) {
  *sum += co_await first;
  *sum += co_await second;
  // Waiting for a rejected promise ends the routine here and reports the reason, so the sum stays
  // at 1 + 2 = 3.
  co_await Promise::Rejected("refused");
  *sum = -1;
}

TEST_F(PromiseTest, ARoutineGetsTheValueAndEndsAtARejection) {
  const PromiseOf<int> later;
  int sum = 0;
  NewObject("Host").Add<Host>().StartRoutine(Sum(PromiseOf<int>::Resolved(1), later, &sum));
  RunFrames(3);
  EXPECT_EQ(sum, 1);
  const test::ExpectedError error("refused");
  later.Resolve(2);
  RunFrames(2);
  EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace dorvent
