#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvent::platform {

/// Another copy of the game runs on the same folder. The message is one line, fit for the player.
class DataFolderInUse final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's folder among the user's XDG data.
std::filesystem::path DefaultDataFolder();

/// The folder in which progress is kept, held against other copies of the game for as long as this
/// lives, and the small text files in it. A failed write is logged, once for each file.
class DataFolder final {
 public:
  /// With an empty path the files are kept in memory. Throws DataFolderInUse.
  explicit DataFolder(std::filesystem::path path = {});
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  bool Exists(std::string_view name) const;
  /// In bytes; 0 for a missing file.
  std::size_t Size(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// Replaces the file whole or not at all. Whether it worked.
  bool Write(std::string_view name, std::string_view text);
  bool Append(std::string_view name, std::string_view text);
  /// Replaces any file called `to`.
  bool Rename(std::string_view from, std::string_view to);
  void Delete(std::string_view name);

 private:
  bool inMemory() const { return path_.empty(); }
  bool Report(std::string_view name, std::error_code error);

  std::filesystem::path path_;
  int lock_ = -1;
  std::map<std::string, std::string, std::less<>> memory_;
  std::set<std::string> failedFiles_;
};

}  // namespace dorvent::platform
