#pragma once

#include <cstdint>

namespace dorvent::platform {

/// Keeps parts of SDL (SDL_INIT_* flags) running for as long as it lives.
class SdlSubsystem final {
 public:
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool started() const { return started_; }

 private:
  std::uint32_t flags_;
  bool started_;
};

}  // namespace dorvent::platform
