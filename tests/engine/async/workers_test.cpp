/*
 * Checks the worker threads, without an engine. ForEachAtOnce spreads the indices of a job over
 * threads and returns when all calls are over, while RunSoon leaves a task to another thread and
 * returns without waiting. What the calls share is atomic or guarded by a mutex.
 */
#include "engine/async/workers.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace dorvent::engine {
namespace {

TEST(Workers, EveryIndexRunsOnceAndAJobEndsOnlyWhenAllHaveReturned) {
  for (const int count : {0, 1, 2, 7, 1000}) {
    std::vector<std::atomic<int>> runs(count);
    std::atomic<int> running = 0;
    ForEachAtOnce(count, [&](int index) {
      // Counts the calls in progress. It could be above 0 after the job if ForEachAtOnce returned
      // before its last call did.
      ++running;
      std::this_thread::yield();
      ++runs[index];
      --running;
    });
    EXPECT_EQ(running, 0);
    for (int index = 0; index < count; ++index) {
      ASSERT_EQ(runs[index], 1) << index << " of " << count;
    }
  }
}

TEST(Workers, JobsRunOnSeveralThreadsAndMayStartJobsOfTheirOwn) {
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::atomic<int> inner = 0;
  ForEachAtOnce(64, [&](int) {
    // Each outer call waits for a job of its own, which has to finish even while the other threads
    // are busy with outer calls.
    ForEachAtOnce(3, [&](int) { ++inner; });
    // Long enough for other threads to take a share before one has done all 64 calls, and outside
    // the lock so that the calls can overlap.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    const std::scoped_lock lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(inner, 64 * 3);
  if (std::thread::hardware_concurrency() > 1) EXPECT_GT(threads.size(), 1u);
}

TEST(Workers, AFailureIsThrownToTheCallerOnceTheOtherCallsAreOver) {
  for (const int count : {1, 50}) {
    std::atomic<int> calls = 0;
    EXPECT_THROW(ForEachAtOnce(count,
                               [&](int index) {
                                 ++calls;
                                 if (index == 0) throw std::runtime_error("broken");
                               }),
                 std::runtime_error);
    // Index 0 throws, yet the other 49 calls still run, and the exception reaches the caller after
    // them.
    EXPECT_EQ(calls, count);
  }
  std::atomic<int> after = 0;
  ForEachAtOnce(10, [&](int) { ++after; });
  EXPECT_EQ(after, 10) << "A failed job leaves the helpers ready for the next";
}

TEST(Workers, TasksRunSoonOnOtherThreadsBesideJobs) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "no other thread to run them";
  constexpr int kTasks = 40;
  std::atomic<int> done = 0;
  std::mutex mutex;
  std::set<std::thread::id> threads;
  for (int task = 0; task < kTasks; ++task) {
    RunSoon([&] {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      {
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      // Comes last, after the thread is noted, so that once done reaches kTasks the set is
      // complete.
      ++done;
    });
  }
  // A job does not wait for the tasks: what no helper takes, this thread does.
  std::atomic<int> indices = 0;
  ForEachAtOnce(100, [&](int) { ++indices; });
  EXPECT_EQ(indices, 100);

  // A lost task makes the test fail after ten seconds instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (done < kTasks && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(done, kTasks);
  const std::scoped_lock lock(mutex);
  // This thread helped with the job above but must not have taken any of the tasks.
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
  EXPECT_GT(threads.size(), 1u);
}

}  // namespace
}  // namespace dorvent::engine
