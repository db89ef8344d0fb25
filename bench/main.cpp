#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "measures.h"

int main() {
  using namespace dorvent::bench;
  try {
    // In this order, since the two after the game's own launch depend on a fresh process.
    MeasureLaunchInWindow();
    MeasureLaunch();
    MeasureDrawing();
    MeasureLoosePieces();
    MeasureSlicing();
    MeasureLevels();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dorvent-bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
