#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"

namespace dorvent::app {

/// The options of one of our programs. A bad one gives one line that names it.
class CommandLine final {
 public:
  CommandLine(std::string program, std::string description);
  ~CommandLine();

  /// `take` is called with each value given, and returns false for one that is not `expected`.
  /// A name without dashes is a positional argument.
  void Option(const std::string& name, const std::string& expected, const std::string& help,
              std::function<bool(const std::string&)> take);
  void Text(const std::string& name, const std::string& expected, const std::string& help,
            std::string& value);
  void Number(const std::string& name, const std::string& help, int least, int most,
              std::function<void(int)> take);
  void Size(const std::string& name, const std::string& help, IVec2& value);
  void Flag(const std::string& name, const std::string& help, bool& value);

  /// The exit status if the program is to end here: after --help, or a bad option.
  std::optional<int> Parse(int argc, char** argv);

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

/// Nothing unless the whole text is a number of that type, which is int or double, and finite.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

}  // namespace dorvent::app
