#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "platform/date_time.h"
#include "platform/preferences.h"

namespace dorvent::app {
class CommandLine;
}

namespace dorvent::drive {

/// How the game is launched. docs/driver.md describes each as a command-line option.
struct Options {
  /// Empty keeps progress in memory, for as long as the session lives.
  std::string dataDir;
  std::string cohort = "default";
  std::uint64_t seed = 1;
  std::optional<DateTime> clock;
  std::string language = "en";
  IVec2 size{540, 960};
  int fps = 60;
  std::optional<int> level;
  std::optional<int> coins;
  platform::PreferenceMap prefs;
  std::optional<int> quality;
  bool render = false;
  double sdkSeconds = 0;
  /// Bytes left on a nearly full disk, beyond what the data folder holds at launch.
  std::optional<int> diskRoom;

  /// Lets a command line fill these in.
  void AddTo(app::CommandLine& commandLine);
};

}  // namespace dorvent::drive
