#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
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

/// The C library keeps what a thread frees in a cache of that thread's, and gives the threads that
/// allocate at once heaps of their own. Each run fills those a little more, for a megabyte or two
/// in all, which would hide what a run itself keeps. A heap with neither counts only what is held.
constexpr std::string_view kPlainHeap =
    "GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.arena_max=1";

bool InPlainHeap() {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return tunables && kPlainHeap.substr(kPlainHeap.find('=') + 1) == tunables;
}

/// Runs this test again in a process of its own with a plain heap, and returns how that ended.
int RunAgainInPlainHeap() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string program = "/proc/self/exe";
  std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
  std::vector<char*> arguments = {program.data(), filter.data(), nullptr};
  std::string plainHeap(kPlainHeap);
  std::vector<char*> environment;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("GLIBC_TUNABLES="))
      environment.push_back(*variable);
  }
  environment.push_back(plainHeap.data());
  environment.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()))
    return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// The driver, the soak and the benchmark launch the game again and again in one process. Each run
// must leave the process as it found it, or the figures of every later one are off by what the
// earlier ones kept.
TEST(RelaunchMemory, EachDrawnRunLeavesTheProcessAsTheFirstDid) {
  if (test::kSanitized)
    GTEST_SKIP() << "the sanitizer holds freed memory back and keeps its own heap";
  if (!InPlainHeap()) {
    EXPECT_EQ(RunAgainInPlainHeap(), 0) << "the run in a plain heap, whose output is above, failed";
    return;
  }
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
    EXPECT_NEAR(heap[run], heap[0], 0.02);
    // Nor is what it freed still held, to be counted beside all of the next run.
    EXPECT_NEAR(resident[run], resident[0], 0.5);
  }
}

}  // namespace
}  // namespace dorvent::drive
