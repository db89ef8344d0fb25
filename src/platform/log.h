#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace dorvent::platform {

enum class Severity { Info, Warning, Error };

std::string_view SeverityName(Severity severity);

/// Receives every logged line for as long as it lives. While no listener exists, warnings and
/// errors go to standard error.
class LogListener final {
 public:
  using Receiver = std::function<void(Severity, std::string_view)>;

  explicit LogListener(Receiver receiver);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Receiver receiver_;
};

/// Main thread only, like the three forms below.
void LogLine(Severity severity, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something outside the game is wrong (a damaged save, no network) and play goes on.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A fault of the game itself. Tests and the driver fail on any that they did not expect.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dorvent::platform

namespace dorvent {
using platform::Log;
using platform::LogError;
using platform::LogWarning;
}  // namespace dorvent
