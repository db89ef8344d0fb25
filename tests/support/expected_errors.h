#pragma once

#include <string>
#include <string_view>

namespace dorvent::test {

/// Any error that the game logs fails the running test, unless one of these is alive and the line
/// contains its text. It fails the test itself if no such line was logged.
class ExpectedError final {
 public:
  explicit ExpectedError(std::string text);
  ~ExpectedError();
  ExpectedError(const ExpectedError&) = delete;
  ExpectedError& operator=(const ExpectedError&) = delete;

  /// Whether a living expectation covers the line.
  static bool Claim(std::string_view line);

 private:
  std::string text_;
  bool seen_ = false;
};

}  // namespace dorvent::test
