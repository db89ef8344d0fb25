/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "drive/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace dorvent::drive {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "dorvent-XXXXXX";
  // mkdtemp fills in the X's within the string itself.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so errors are dropped.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace dorvent::drive
