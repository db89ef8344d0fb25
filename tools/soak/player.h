#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "soak/child.h"
#include "soak/holdings.h"
#include "soak/trial.h"

namespace dorvent::soak {

/// A driver that looks at every frame. It throws Fault once a command has failed, an error has been
/// logged, the balance has been below 0, or something that the player had gained has gone.
class Player final {
 public:
  /// Launches the game and waits until it has restored the save.
  explicit Player(const drive::Options& options);

  Json Execute(std::string_view command);
  /// Ends the game in good order.
  void Quit();

  /// As of the end of the last frame.
  const Holdings& holdings() const { return holdings_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

  /// Called between frames, when holdings() is up to date.
  std::function<void()> onFrame;

 private:
  void Boot();
  void Inspect();
  void NoteFault(std::string fault);
  void ThrowIfFaulty() const;

  std::optional<std::string> fault_;
  std::vector<std::string> warnings_;
  Holdings holdings_;
  platform::LogListener logListener_;
  std::optional<drive::Driver> driver_;
};

/// What became of a script that ran to its end.
struct Playthrough {
  std::vector<Json> answers;  ///< One for each command.
  Holdings atLaunch;
  Holdings atEnd;
  bool warned = false;
  std::vector<std::string> warnings;
};

/// Plays the trial with a Player in a Child. Throws Fault.
Playthrough Play(const Trial& trial);

}  // namespace dorvent::soak
