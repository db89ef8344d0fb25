/*
 * Keeps the files of a trial in one temporary folder: the start state, the copy that the game runs
 * on and, if one was written, a cohort file. Prepare turns them into launch options, and Keep
 * copies them out with a script that repeats the launch.
 */
#include "soak/trial.h"

#include <fstream>

#include <fmt/core.h>

namespace dorvent::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCohortFile = "cohort.json";

}  // namespace

void CopyFolder(const fs::path& from, const fs::path& to) {
  // Without this, old files would mix with the new, and one of the same name would make the copy
  // throw.
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

Trial::Trial(std::string cohort, int seed) : cohort_(std::move(cohort)), seed_(seed) {
  // Prepare copies this folder, so it must exist even if nothing is put in it.
  fs::create_directory(startFolder());
}

void Trial::UseCohortText(std::string_view text) const {
  std::ofstream(folder_.path() / kCohortFile) << text;
}

// The file wins over the name. Keep passes its own folder, so that the command it writes does not
// point into the temporary one.
std::string Trial::CohortIn(const fs::path& folder) const {
  return fs::exists(folder / kCohortFile) ? (folder / kCohortFile).string() : cohort_;
}

drive::Options Trial::Prepare() const {
  // Done at every call, so that each launch begins from the start state and not from what an
  // earlier run left.
  CopyFolder(startFolder(), dataFolder());
  return {.dataDir = dataFolder(),
          .cohort = CohortIn(folder_.path()),
          .seed = static_cast<std::uint64_t>(seed_),
          .level = level,
          .coins = coins,
          .diskRoom = diskRoom};
}

fs::path Trial::Keep(const fs::path& folder) const {
  CopyFolder(folder_.path(), folder);
  const fs::path file = folder / "script";
  std::ofstream out(file);
  out << fmt::format("# rm -rf {0}/data; cp -r {0}/start {0}/data; ", folder.string())
      << fmt::format("build/release/dorvent-drive --data-dir {}/data --cohort {} --seed {} ",
                     folder.string(), CohortIn(folder), seed_);
  if (level) out << "--level " << *level << ' ';
  if (coins) out << "--coins " << *coins << ' ';
  if (diskRoom) out << "--disk-room " << *diskRoom << ' ';
  // Player sends the boot command itself and it is not part of the script, so it has to be written
  // out here.
  out << file.string() << "\n# " << note << '\n' << kBootCommand << '\n';
  for (const std::string& command : script) {
    out << command << '\n';
  }
  return file;
}

}  // namespace dorvent::soak
