/*
 * Finds assets under one root folder, lists them and reads whole files, reporting absence through
 * empty results rather than exceptions.
 */
#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dorvent::platform {

std::filesystem::path AssetPath(std::string_view relative) {
  const char* chosen = std::getenv("DORVENT_ASSETS");
  return std::filesystem::path(chosen ? chosen : DORVENT_ASSETS_DIR) / relative;
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code, a missing folder gives an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder), missing)) {
    // The extension includes its dot: ".png" matches "a.b.png", listed as "a.b".
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code missing;
  std::ifstream file(path, std::ios::binary);
  // A directory may open as a stream, hence the second test.
  if (!file || !std::filesystem::is_regular_file(path, missing)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

}  // namespace dorvent::platform
