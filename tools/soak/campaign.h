#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/math/random.h"
#include "soak/trial.h"

namespace dorvent::soak {

/// One check of one cohort: where its trials get their randomness, and leave their failures.
class Campaign final {
 public:
  struct Settings {
    std::string check;
    std::string cohort = "default";
    int seed = 1;
    bool isShort = false;
    std::string failureFolder = "build/soak";
  };

  explicit Campaign(Settings settings);

  const std::string& cohort() const { return settings_.cohort; }
  Random& random() { return random_; }
  bool isShort() const { return settings_.isShort; }
  /// One figure for the full form and one for the short.
  int Amount(int full, int brief) const { return settings_.isShort ? brief : full; }

  /// Hands `attempt` a fresh trial. If that throws Fault, the trial is kept and a line printed.
  bool Try(const std::function<void(Trial&)>& attempt);
  /// Prints the check's line. Whether all its trials passed.
  bool Conclude(std::string_view summary) const;

 private:
  void Print(bool passed, std::string_view text) const;

  Settings settings_;
  Random random_;
  int failures_ = 0;
};

// The checks, which docs/soak.md describes. Each returns a summary of what it did and measured.
std::string CheckMonkey(Campaign& campaign);
std::string CheckKills(Campaign& campaign);
std::string CheckDamage(Campaign& campaign);
std::string CheckGrowth(Campaign& campaign);

}  // namespace dorvent::soak
