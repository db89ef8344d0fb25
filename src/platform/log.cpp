/*
 * Hands each logged line to the living listeners in the order they were made. A listener registers
 * the address of its own receiver and removes it when destroyed.
 */
#include "platform/log.h"

#include <cstdio>
#include <vector>

namespace dorvent::platform {
namespace {

// Built on first use, so even a static listener can register.
std::vector<const LogListener::Receiver*>& Receivers() {
  static std::vector<const LogListener::Receiver*> receivers;
  return receivers;
}

}  // namespace

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Info:
      return "info";
    case Severity::Warning:
      return "warning";
    case Severity::Error:
      break;
  }
  return "error";
}

LogListener::LogListener(Receiver receiver) : receiver_(std::move(receiver)) {
  Receivers().push_back(&receiver_);
}

LogListener::~LogListener() {
  std::erase(Receivers(), &receiver_);
}

void LogLine(Severity severity, std::string_view line) {
  if (Receivers().empty() && severity != Severity::Info) {
    fmt::print(stderr, "{}: {}\n", SeverityName(severity), line);
  }
  // A receiver must not create or destroy listeners, which would invalidate this loop.
  for (const auto* receiver : Receivers()) {
    (*receiver)(severity, line);
  }
}

}  // namespace dorvent::platform
