/*
 * Runs a script of commands against one game and tells by the exit code whether all went well.
 * Each line goes to a Driver, whose answers go to standard output, while log lines go to standard
 * error. A failed command does not end the script; the end of the input or the game's wish to quit
 * does.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "platform/temporary_folder.h"

namespace dorvent::drive {
namespace {

/// Whether every command succeeded and the game logged no error, also while it quit.
bool RunScript(Options options, std::istream& script) {
  bool clean = true;
  const platform::LogListener echo([&clean](platform::Severity severity, std::string_view line) {
    if (severity == platform::Severity::Info) return;
    fmt::print(stderr, "{}: {}\n", platform::SeverityName(severity), line);
    // Only an Error spoils the result; other lines that get this far are just printed.
    clean = clean && severity != platform::Severity::Error;
  });

  // Declared outside the block below, so the folder outlives the Driver that keeps its progress
  // there.
  std::optional<platform::TemporaryFolder> temporary;
  if (options.dataDir.empty()) options.dataDir = temporary.emplace().path();
  {
    // The Driver must be gone before the result is returned, or errors logged while it quits would
    // come too late to count.
    Driver driver(options);
    for (std::string line; !Engine::Current().quitRequest() && std::getline(script, line);) {
      const Json answer = driver.Execute(line);
      if (answer.IsNull()) continue;
      // The flush lets a program at the other end of a pipe read this answer before it sends the
      // next command.
      std::cout << answer.Dump() << std::endl;
      clean = clean && answer["ok"].As<bool>();
    }
  }
  return clean;
}

}  // namespace
}  // namespace dorvent::drive

int main(int argc, char** argv) {
  using namespace dorvent;

  drive::Options options;
  std::string scriptFile;
  app::CommandLine commandLine("dorvent-drive", "Plays the game by commands; see docs/driver.md.");
  options.AddTo(commandLine);
  commandLine.Text("SCRIPT", "FILE", "Commands, one to a line (default: standard input)",
                   scriptFile);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  try {
    std::ifstream file(scriptFile);
    if (!scriptFile.empty() && !file) throw std::runtime_error(scriptFile + ": cannot be read");
    return drive::RunScript(options, file ? file : std::cin) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dorvent-drive: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
