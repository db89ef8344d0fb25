#include <gmock/gmock.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "drive/navigator.h"
#include "drive/session.h"
#include "platform/memory.h"
#include "support/process_memory.h"

namespace dorvent::drive {
namespace {

constexpr double kMegabyte = 1 << 20;

double ResidentMegabytes() {
  return static_cast<double>(platform::ResidentBytes()) / kMegabyte;
}

double HeapInUseMegabytes() {
#ifdef __GLIBC__
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
#else
  return 0;
#endif
}

// The driver, the soak and the benchmark launch the game again and again in one process. Each run
// must leave the process as it found it, or the figures of every later one are off by what the
// earlier ones kept.
TEST(RelaunchMemory, EachDrawnRunLeavesTheProcessAsTheFirstDid) {
  if (test::kSanitized)
    GTEST_SKIP() << "the sanitizer holds freed memory back and keeps its own heap";
  constexpr int kRuns = 4;
  std::vector<double> heap;
  std::vector<double> resident;
  for (int run = 0; run < kRuns; ++run) {
    {
      Session session({.size = {270, 480}, .level = 2, .render = true});
      StartLevel(session);
      session.Wait(1);
    }
    heap.push_back(HeapInUseMegabytes());
    resident.push_back(ResidentMegabytes());
  }
  for (int run = 1; run < kRuns; ++run) {
    SCOPED_TRACE(testing::Message() << "after run " << run + 1);
    // Nothing of a run that is over stays alive: no cache keyed by scene, no registry that grows.
    EXPECT_NEAR(heap[run], heap[0], 0.25);
    // Nor is what it freed still held, to be counted beside all of the next run.
    EXPECT_NEAR(resident[run], resident[0], 2.0);
  }
}

}  // namespace
}  // namespace dorvent::drive
