#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drive/options.h"
#include "platform/temporary_folder.h"

namespace dorvent::soak {

using Script = std::vector<std::string>;

/// Follows every launch, before the script.
constexpr std::string_view kBootCommand = "until menu";

/// Replaces whatever `to` held.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

/// One launch of the game and the driver's commands for it: all that it takes to repeat a failure.
class Trial final {
 public:
  Trial(std::string cohort, int seed);

  /// What the data folder holds at launch. The game runs on a copy.
  std::filesystem::path startFolder() const { return folder_.path() / "start"; }
  std::filesystem::path dataFolder() const { return folder_.path() / "data"; }
  /// Runs with a cohort file of that text, in place of the named cohort.
  void UseCohortText(std::string_view text) const;

  /// Makes the data folder, and gives the options to launch with.
  drive::Options Prepare() const;
  /// Writes the trial into that folder. Returns the script, whose first line tells how to run it.
  std::filesystem::path Keep(const std::filesystem::path& folder) const;

  std::optional<int> level;
  std::optional<int> coins;
  /// Bytes that the disk has free beyond what the data folder holds at launch.
  std::optional<int> diskRoom;
  Script script;
  /// What sets this trial apart, for whoever reads of its failure.
  std::string note;

 private:
  std::string CohortIn(const std::filesystem::path& folder) const;

  std::string cohort_;
  int seed_;
  platform::TemporaryFolder folder_;
};

}  // namespace dorvent::soak
