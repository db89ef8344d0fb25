#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace dorvent::soak {

/// The game has broken one of the promises that a soak run holds it to.
class Fault final : public std::runtime_error {
 public:
  template <class... Args>
  explicit Fault(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace dorvent::soak
