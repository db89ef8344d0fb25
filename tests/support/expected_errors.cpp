/*
 * Keeps a list of the living expectations, which Claim searches for each line it is given.
 */
#include "support/expected_errors.h"

#include <vector>

#include <gtest/gtest.h>

namespace dorvent::test {
namespace {

std::vector<ExpectedError*> living;

}  // namespace

ExpectedError::ExpectedError(std::string text) : text_(std::move(text)) {
  living.push_back(this);
}

ExpectedError::~ExpectedError() {
  std::erase(living, this);
  EXPECT_TRUE(seen_) << "No error containing \"" << text_ << "\" was logged";
}

bool ExpectedError::Claim(std::string_view line) {
  bool claimed = false;
  // The loop does not stop at the first match, since one line may satisfy several expectations.
  for (ExpectedError* expected : living) {
    if (line.find(expected->text_) == std::string_view::npos) continue;
    expected->seen_ = true;
    claimed = true;
  }
  return claimed;
}

}  // namespace dorvent::test
