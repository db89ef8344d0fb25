#pragma once

#include <optional>
#include <string_view>

namespace dorvent::drive {

enum class Phase { Loading, Menu, Playing, Dead, Won, Failed, Map };

std::string_view PhaseName(Phase phase);
std::optional<Phase> ParsePhase(std::string_view name);

/// Follows the level through the game's own events, and changes nothing.
class LevelWatch final {
 public:
  /// Counts since the session began.
  struct Totals {
    int wins = 0;
    int deaths = 0;
    /// Of the levels that were won.
    int cuts = 0;
    int targets = 0;
  };

  /// Starts following the run that has just been launched.
  void Attach();

  /// After each frame: notices what no event of the game tells, such as the wheel of fortune's win.
  void Poll();
  Phase phase() const;
  int cuts() const { return level_.cuts; }
  int targets() const { return level_.targets; }
  const Totals& totals() const { return totals_; }

 private:
  struct Level {
    bool initialized = false;
    bool won = false;
    bool failed = false;
    int cuts = 0;
    int targets = 0;
  };

  void OnWon();

  Level level_;
  Totals totals_;
};

}  // namespace dorvent::drive
