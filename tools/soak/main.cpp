/*
 * Turns the command line into Settings, builds a Campaign from them and passes it to the check
 * chosen by name. The summary that the check returns goes to Conclude, whose result decides the
 * exit status. An exception on the way is printed to stderr and ends in failure as well.
 */
#include <cstdlib>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "app/command_line.h"
#include "soak/campaign.h"

int main(int argc, char** argv) {
  using namespace dorvent;

  const std::map<std::string, std::string (*)(soak::Campaign&)> checks{
      {"monkey", soak::CheckMonkey},
      {"kills", soak::CheckKills},
      {"damage", soak::CheckDamage},
      {"growth", soak::CheckGrowth}};

  // This default has to be a key of the map above, because it is looked up there unless --check
  // replaces it.
  soak::Campaign::Settings settings{.check = "monkey"};
  app::CommandLine line("dorvent-soak", "Runs one check on one cohort; see docs/soak.md.");
  line.Option("--check", "monkey|kills|damage|growth", "What to check (default: monkey)",
              [&](const std::string& name) {
                settings.check = name;
                return checks.contains(name);
              });
  line.Text("--cohort", "NAME", "Remote configuration (default: default)", settings.cohort);
  line.Number("--seed", "Seeds every random draw (default: 1)", 0, std::numeric_limits<int>::max(),
              [&](int value) { settings.seed = value; });
  line.Flag("--short", "Only a few trials", settings.isShort);
  line.Text("--failures", "DIR", "Where failed trials are kept (default: build/soak)",
            settings.failureFolder);
  if (const auto status = line.Parse(argc, argv)) return *status;

  try {
    // Built inside the try block, so that a failure to set up is reported like one in the check.
    soak::Campaign campaign(settings);
    return campaign.Conclude(checks.at(settings.check)(campaign)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dorvent-soak: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
