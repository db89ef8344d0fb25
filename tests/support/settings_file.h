#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace dorvent::test {

/// A settings file's text with one member set to `value`, itself a JSON text.
std::string WithMember(std::string_view text, std::string_view member, std::string_view value);

/// A text that a reader must refuse, and a part of the message that it must refuse it with.
struct Refusal {
  std::string text;
  std::string message;
};

/// Reads each case's text as the file `file` and expects `read` to throw a DataError that names
/// the file and holds the case's message.
void ExpectRefused(std::string_view file, const std::vector<Refusal>& cases,
                   const std::function<void(const engine::Json&)>& read);

}  // namespace dorvent::test
