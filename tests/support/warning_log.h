#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace dorvent::test {

/// Collects the warnings that are logged while it lives.
struct WarningLog {
  std::vector<std::string> lines;
  platform::LogListener listener{[this](platform::Severity severity, std::string_view line) {
    if (severity == platform::Severity::Warning) lines.emplace_back(line);
  }};
};

}  // namespace dorvent::test
