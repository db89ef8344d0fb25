#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "app/command_line.h"
#include "app/window_host.h"
#include "core/save/data_center.h"
#include "platform/graphics_driver.h"

int main(int argc, char** argv) {
  using namespace dorvent;

  app::RunOptions options{.seed = std::random_device()()};
  std::string dataFolder = platform::DefaultDataFolder();

  app::CommandLine commandLine("dorvent", "Tap, click or press space to flip the knife.");
  commandLine.Text("--cohort", "NAME|FILE", "Remote configuration (default: default)",
                   options.cohort);
  commandLine.Text("--data-dir", "DIR", "Where progress is kept (default: " + dataFolder + ")",
                   dataFolder);
  commandLine.Size("--size", "Size of the window (default: 540x960)", options.windowSize);
  bool reportLaunch = false;
  commandLine.Flag("--report-launch",
                   "Print the seconds to the first frame of the menu on standard error",
                   reportLaunch);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  try {
    platform::GraphicsDriverAhead driver;
    // SDL would fall back to a window that nobody can see, which is only right if it was asked for.
    // Kept open until the window is, which then need not open it a second time.
    std::unique_ptr<platform::SdlSubsystem> display;
    if (!std::getenv("SDL_VIDEODRIVER")) {
      display = platform::OpenDisplay();
      if (!display)
        throw platform::WindowError("there is no display; dorvent-drive plays without one");
    }
    options.device = std::make_shared<platform::Device>(platform::Device::Kind::Real, dataFolder,
                                                        core::DataCenter::WhyStoreCannotBeLoaded);
    app::WindowHost host(options, reportLaunch);
    driver.Release();
    return host.Play();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dorvent: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
