/*
 * Runs the trials of a check, counting and reporting those that throw Fault. Try draws a new seed
 * for each trial, so a trial depends on the draws before it. Conclude comes last and judges by the
 * count.
 */
#include "soak/campaign.h"

#include <limits>

#include "soak/fault.h"

namespace dorvent::soak {
namespace {

/// Differs from cohort to cohort, so that together they cover more.
std::uint64_t MixSeed(const Campaign::Settings& settings) {
  std::uint64_t mixed = settings.seed;
  for (const unsigned char letter : settings.cohort) {
    // Unsigned, so overflow merely wraps. Seed 1 with cohort "ab" gives 1 * 131 + 97 = 228, then
    // 228 * 131 + 98 = 29966.
    mixed = mixed * 131 + letter;
  }
  return mixed;
}

}  // namespace

Campaign::Campaign(Settings settings)
    : settings_(std::move(settings)), random_(MixSeed(settings_)) {}

bool Campaign::Try(const std::function<void(Trial&)>& attempt) {
  Trial trial(settings_.cohort, random_.Range(0, std::numeric_limits<int>::max()));
  try {
    attempt(trial);
    // Only Fault counts as a failed trial; other exceptions pass through to the caller.
    return true;
  } catch (const Fault& fault) {
    const std::string name =
        fmt::format("{}-{}-{}-{}", settings_.check, settings_.cohort, settings_.seed, ++failures_);
    const auto script = trial.Keep(std::filesystem::path(settings_.failureFolder) / name);
    Print(false, fmt::format("{}: {} (seed {}; {})", trial.note, fault.what(), settings_.seed,
                             script.string()));
    return false;
  }
}

bool Campaign::Conclude(std::string_view summary) const {
  const bool passed = failures_ == 0;
  Print(passed, passed ? std::string(summary) : fmt::format("{} failed; {}", failures_, summary));
  return passed;
}

void Campaign::Print(bool passed, std::string_view text) const {
  fmt::print("{:4} {:6} {:14} {}\n", passed ? "ok" : "FAIL", settings_.check, settings_.cohort,
             text);
  std::fflush(stdout);
}

}  // namespace dorvent::soak
