#include "platform/memory.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dorvent::platform {

#ifdef __GLIBC__
constexpr int kKilobyte = 1 << 10;
#endif

/// A software renderer allocates and frees megabytes in every frame. Handing them back to the
/// system each time, as the C library would, doubles the time that a frame takes.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 32 * 1024 * kKilobyte);
#endif
}

/// Given memory of their own, as they are at first, large blocks go back when they are freed,
/// where in the heap they would leave holes that the next blocks fill only in part. The C library
/// would raise the threshold to the size of each such block that is freed, so that after the first
/// large texture or mesh let go, a level's meshes would all go into the heap.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 * kKilobyte);
#endif
}

void ShareFewHeaps() {
#ifdef __GLIBC__
  // Tunings of the C library's own, set where the program is run, are left as they are.
  if (std::getenv("GLIBC_TUNABLES")) return;
  mallopt(M_ARENA_MAX, 4);
#endif
}

/// What a frame frees lies between blocks that stay, where the heap cannot give it back by itself
/// and the next frames reuse only part of it.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

long ResidentBytes() {
  long totalPages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace dorvent::platform
