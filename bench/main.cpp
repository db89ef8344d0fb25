#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "measures.h"

namespace {

constexpr const char* kUsage =
    "usage: dorvent-bench [FRAME_MS FIRST_FRAME_MS MEMORY_MB]\n"
    "  the bare renderer's median frame, first frame and memory, taken in the same run;\n"
    "  given, the figures that have budgets against it are printed with their ratios\n";

/// Given first, the program takes only the drawing's figures; it starts itself so for them.
constexpr std::string_view kDrawingAlone = "--drawing-alone";

/// Takes the drawing's figures in a process of their own: what an earlier run of the game in this
/// one allocated would otherwise be counted in the memory that a player's game holds.
void MeasureDrawingAlone(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"/proc/self/exe", std::string(kDrawingAlone)});
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  std::fflush(stdout);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start the benchmark again for the drawing");
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != EXIT_SUCCESS) {
    throw std::runtime_error("the drawing's figures could not be taken");
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace dorvent::bench;
  const bool drawingAlone = argc > 1 && argv[1] == kDrawingAlone;
  const std::vector<std::string> figures(argv + 1 + (drawingAlone ? 1 : 0), argv + argc);
  Bare bare;
  if (!figures.empty() && figures.size() != 3) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  try {
    if (figures.size() == 3) {
      bare = {.frameMs = std::stof(figures[0]),
              .firstFrameMs = std::stof(figures[1]),
              .memoryMb = std::stof(figures[2])};
    }
  } catch (const std::exception&) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  try {
    if (drawingAlone) {
      MeasureDrawing(bare);
      return EXIT_SUCCESS;
    }
    // In this order, since the two after the game's own launch depend on a fresh process.
    MeasureLaunchInWindow(bare);
    MeasureLaunch(bare);
    MeasureDrawingAlone(figures);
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
