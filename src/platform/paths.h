#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvent::platform {

/// Where a file of assets/ is, whatever the working directory. DORVENT_ASSETS in the environment
/// names another folder.
std::filesystem::path AssetPath(std::string_view relative);

/// The sorted names, without extension, of the files directly in a folder of assets/.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

/// Nothing if the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace dorvent::platform
