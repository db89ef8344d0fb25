/*
 * Reads a program's arguments with CLI11 and puts them straight into the caller's variables or
 * callbacks. Text, Number and Size each wrap their own check in a callback for Option, which turns
 * a refusal into a CLI11 error; Parse catches that and makes it one line and an exit status.
 * Options are declared first and parsed after, so a variable passed by reference must outlive
 * Parse.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace dorvent::app {
namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

}  // namespace

// Incomplete in the header, so that whoever includes that needs no CLI11.
struct CommandLine::Parser : CLI::App {
  using App::App;
};

CommandLine::CommandLine(std::string program, std::string description)
    : parser_(std::make_unique<Parser>(std::move(description), std::move(program))) {}

// Defined here, where Parser is complete and unique_ptr can delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, const std::string& expected,
                         const std::string& help, std::function<bool(const std::string&)> take) {
  // Captures copies, because it runs in Parse, when Option's own arguments may be gone.
  const auto takeAll = [=](const CLI::results_t& values) {
    for (const std::string& value : values) {
      if (take(value)) continue;
      throw CLI::ValidationError(name, fmt::format("expected {}, not \"{}\"", expected, value));
    }
    return true;
  };
  parser_->add_option(name, takeAll, help)->type_name(expected)->take_all();
}

void CommandLine::Text(const std::string& name, const std::string& expected,
                       const std::string& help, std::string& value) {
  Option(name, expected, help, [&value](const std::string& text) {
    value = text;
    return !text.empty();
  });
}

void CommandLine::Number(const std::string& name, const std::string& help, int least, int most,
                         std::function<void(int)> take) {
  const std::string range =
      most == std::numeric_limits<int>::max() ? "N" : fmt::format("{}..{}", least, most);
  Option(name, range, help, [=](const std::string& text) {
    const auto number = ParseNumber<int>(text);
    if (!number || *number < least || *number > most) return false;
    take(*number);
    return true;
  });
}

void CommandLine::Size(const std::string& name, const std::string& help, IVec2& value) {
  Option(name, "WxH", help, [&value](std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    // A side that is no number becomes 0, which the clamp raises to 64: "540x" gives 540 and 0,
    // and is refused.
    value = {ParseNumber<int>(text.substr(0, cross)).value_or(0),
             ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
    return value == glm::clamp(value, kSmallestSide, kLargestSide);
  });
}

void CommandLine::Flag(const std::string& name, const std::string& help, bool& value) {
  parser_->add_flag(name, value, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    parser_->parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp& help) {
    return parser_->exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), error.what());
    return kBadUsage;
  }
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  // std::from_chars accepts no leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  // "12a" stops before the end, an overflow sets the error, and "inf" reads as a double that only
  // isfinite refuses.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The template's body is in this file, so other files can link these two types alone.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

}  // namespace dorvent::app
