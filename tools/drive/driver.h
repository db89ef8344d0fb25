#pragma once

#include <string_view>

#include "drive/session.h"

namespace dorvent::drive {

/// Carries out the commands of docs/driver.md on a game of its own.
class Driver final {
 public:
  explicit Driver(const Options& options) : session_(options), monkeyRandom_(options.seed) {}

  /// {"ok":true,...} or {"ok":false,"error":"..."}; null for a blank line or a comment.
  Json Execute(std::string_view line);

  Session& session() { return session_; }

 private:
  Session session_;
  Random monkeyRandom_;
};

}  // namespace dorvent::drive
