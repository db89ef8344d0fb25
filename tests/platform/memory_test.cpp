/*
 * Checks, by the process's resident size, that freed memory stays with the heap until it is asked
 * for.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "support/process_memory.h"

namespace dorvent::platform {
namespace {

constexpr long kMegabyte = 1 << 20;

TEST(Memory, WhatIsFreedBetweenBlocksThatStayGoesBackWhenAskedFor) {
  if (test::kSanitized) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
  KeepFreedMemory();
  // Each smaller than a block that is given memory of its own, as most of a frame's are.
  constexpr std::size_t kBlock = 64 << 10;
  constexpr int kBlocks = 256;
  std::vector<void*> freed;
  std::vector<void*> staying;
  // The 256 blocks make 16 MB. Filling them makes their pages resident, and the small blocks
  // between them stop the freed ones from joining into one run.
  for (int i = 0; i < kBlocks; ++i) {
    freed.push_back(std::malloc(kBlock));
    std::memset(freed.back(), 1, kBlock);
    staying.push_back(std::malloc(64));
  }
  const long full = platform::ResidentBytes();
  for (void* block : freed)
    std::free(block);
  const long kept = platform::ResidentBytes();
  EXPECT_GT(kept, full - 2 * kMegabyte) << "the heap kept what was freed, as it should until asked";

  GiveBackFreedMemory();
  // Asks for 12 of the 16 MB, which leaves room for pages shared with the staying blocks.
  EXPECT_LT(platform::ResidentBytes(), kept - 12 * kMegabyte);
  for (void* block : staying)
    std::free(block);
}

}  // namespace
}  // namespace dorvent::platform
