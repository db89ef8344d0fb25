/*
 * Keeps small named files either in a locked folder on disk or, with an empty path, in a map, with
 * the same results for the caller. On disk, a write goes to a neighbouring file that is then
 * renamed over the old one, so a reader finds the old text or the new, not a part. Failures come
 * back as false or an empty result, and those of changes pass through one place that logs them.
 * Only a folder held by another process makes the constructor throw.
 */
#include "platform/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/paths.h"

namespace dorvent::platform {
namespace {

namespace fs = std::filesystem;

std::error_code WriteFile(const fs::path& path, const char* mode, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (!file) return {errno, std::generic_category()};
  // The text is written as one item, so 1 means all of it. An empty text would give 0 and look
  // like a failure.
  const bool written = text.empty() || std::fwrite(text.data(), text.size(), 1, file) == 1;
  // Buffered bytes may reach the disk only here, so a full disk can show up first in this result.
  const bool closed = std::fclose(file) == 0;
  return {written && closed ? 0 : errno, std::generic_category()};
}

}  // namespace

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, and the folder under HOME is used.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "dorvent";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/dorvent";
}

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
  if (inMemory()) return;
  std::error_code error;
  fs::create_directories(path_, error);
  if (error) LogWarning("{} cannot be made: {}", path_.string(), error.message());
  // The folder itself is locked: that needs no writable disk, and ends with the process.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only a lock held elsewhere stops the launch. If the folder cannot be opened, or locking fails
  // in another way, the game runs on without the lock.
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(lock_);
    throw DataFolderInUse(fmt::format(
        "Dorvent is already running on {}. Close it, or choose another folder with --data-dir.",
        path_.string()));
  }
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) close(lock_);
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  return inMemory() ? memory_.contains(name) : fs::exists(path_ / name, ignored);
}

std::size_t DataFolder::Size(std::string_view name) const {
  if (inMemory()) return Exists(name) ? memory_.find(name)->second.size() : 0;
  std::error_code error;
  const std::size_t size = fs::file_size(path_ / name, error);
  return error ? 0 : size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  if (!inMemory()) return ReadFile(path_ / name);
  if (!Exists(name)) return std::nullopt;
  return memory_.find(name)->second;
}

bool DataFolder::Write(std::string_view name, std::string_view text) {
  if (inMemory()) {
    memory_[std::string(name)] = text;
    return true;
  }
  const std::string fresh = fmt::format("{}.new", name);
  if (Report(name, WriteFile(path_ / fresh, "w", text)) && Rename(fresh, name)) return true;
  // Whichever step failed, no half-written ".new" file is to stay behind.
  Delete(fresh);
  return false;
}

bool DataFolder::Append(std::string_view name, std::string_view text) {
  if (!inMemory()) return Report(name, WriteFile(path_ / name, "a", text));
  memory_[std::string(name)] += text;
  return true;
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
  if (inMemory()) {
    auto file = memory_.extract(std::string(from));
    // A missing file gives an empty node, so the result is false and `to` keeps its text.
    return file && Write(to, file.mapped());
  }
  std::error_code error;
  fs::rename(path_ / from, path_ / to, error);
  return Report(to, error);
}

void DataFolder::Delete(std::string_view name) {
  if (inMemory()) {
    memory_.erase(std::string(name));
    return;
  }
  std::error_code error;
  fs::remove(path_ / name, error);
  Report(name, error);
}

bool DataFolder::Report(std::string_view name, std::error_code error) {
  // The insertion succeeds only for a name not seen before. Names are not taken out again, so a
  // file that recovers and fails later is not logged a second time.
  if (error && failedFiles_.emplace(name).second) {
    LogWarning("{} cannot be written: {}", (path_ / name).string(), error.message());
  }
  return !error;
}

}  // namespace dorvent::platform
