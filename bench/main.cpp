#include <cstdlib>
#include <exception>
#include <string>

#include <fmt/core.h>

#include "measures.h"

namespace {

constexpr const char* kUsage =
    "usage: dorvent-bench [FRAME_MS FIRST_FRAME_MS MEMORY_MB]\n"
    "  the bare renderer's median frame, first frame and memory, taken in the same run;\n"
    "  given, the figures that have budgets against it are printed with their ratios\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace dorvent::bench;
  Bare bare;
  if (argc != 1 && argc != 4) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  try {
    if (argc == 4) {
      bare = {.frameMs = std::stof(argv[1]),
              .firstFrameMs = std::stof(argv[2]),
              .memoryMb = std::stof(argv[3])};
    }
  } catch (const std::exception&) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  try {
    // In this order, since the two after the game's own launch depend on a fresh process.
    MeasureLaunchInWindow(bare);
    MeasureLaunch(bare);
    MeasureDrawing(bare);
    MeasureLoosePieces(bare);
    MeasurePiecesAtRest();
    MeasureSlicing();
    MeasureLevels();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dorvent-bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
