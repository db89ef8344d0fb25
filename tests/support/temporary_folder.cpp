/*
 * Makes a folder with a unique name and removes it again.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace dorvent::test {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "dorvent-test-XXXXXX";
  // mkdtemp writes the real name over the X's, so the path is taken afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::Write(std::string_view name,
                                             std::string_view contents) const {
  std::ofstream(path_ / name, std::ios::binary) << contents;
  return path_ / name;
}

}  // namespace dorvent::test
