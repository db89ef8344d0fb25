#pragma once

#include <cstdint>
#include <filesystem>

namespace dorvent::platform {

/// While it lives, the preference files in that folder behave as on a disk that is nearly full:
/// a write that would take the folder's files beyond what they hold now plus `room` bytes fails as
/// it would for want of space, and what is deleted or truncated gives its room back. One at a time,
/// for trying the store on a disk that fills up.
class LimitedDisk final {
 public:
  LimitedDisk(const std::filesystem::path& folder, std::uintmax_t room);
  ~LimitedDisk();
  LimitedDisk(const LimitedDisk&) = delete;
  LimitedDisk& operator=(const LimitedDisk&) = delete;

  /// Leaves that many bytes free from now on.
  void SetRoom(std::uintmax_t room);
  /// All that the folder's files hold.
  std::uintmax_t used() const;
  /// Writes that were refused so far.
  int refusals() const;
};

}  // namespace dorvent::platform
