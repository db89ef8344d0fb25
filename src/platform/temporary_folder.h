#pragma once

#include <filesystem>
#include <string_view>

namespace dorvent::platform {

/// A fresh folder that is removed with all that is in it.
class TemporaryFolder final {
 public:
  /// Throws std::system_error if none can be made.
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// Puts a file in it, replacing any of that name, and returns the file's path.
  std::filesystem::path Write(std::string_view name, std::string_view contents) const;

 private:
  std::filesystem::path path_;
};

}  // namespace dorvent::platform
