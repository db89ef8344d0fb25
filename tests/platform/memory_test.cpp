#include "platform/memory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace dorvent::platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

constexpr long kMegabyte = 1 << 20;

long ResidentBytes() {
  long totalPages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

TEST(Memory, WhatIsFreedBetweenBlocksThatStayGoesBackWhenAskedFor) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
  KeepFreedMemory();
  // Each smaller than a block that is given memory of its own, as most of a frame's are.
  constexpr std::size_t kBlock = 64 << 10;
  constexpr int kBlocks = 256;
  std::vector<void*> freed;
  std::vector<void*> staying;
  for (int i = 0; i < kBlocks; ++i) {
    freed.push_back(std::malloc(kBlock));
    std::memset(freed.back(), 1, kBlock);
    staying.push_back(std::malloc(64));
  }
  const long full = ResidentBytes();
  for (void* block : freed)
    std::free(block);
  const long kept = ResidentBytes();
  EXPECT_GT(kept, full - 2 * kMegabyte) << "the heap kept what was freed, as it should until asked";

  GiveBackFreedMemory();
  EXPECT_LT(ResidentBytes(), kept - 12 * kMegabyte);
  for (void* block : staying)
    std::free(block);
}

}  // namespace
}  // namespace dorvent::platform
