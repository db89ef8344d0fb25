#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace dorvent::test {

/// Plays the whole game through the driver's commands, with progress kept in memory.
///
///   Launch({.cohort = "classic", .coins = 500});
///   Do("click Shop; wait 1; click Buy; relaunch kill; until menu");
///   EXPECT_EQ(State("coins"), 100);
class Journey : public testing::Test {
 protected:
  /// A new player, at the menu once it has settled.
  void Launch(const drive::Options& options = {});
  /// Runs commands separated by semicolons and returns the last answer. One that fails throws,
  /// which ends the test.
  Json Do(std::string_view commands);

  /// A whole-number field of `state`.
  int State(std::string_view field);
  std::string Phase();
  bool SeesText(std::string_view text);
  bool SeesButton(std::string_view nameOrText);
  /// Waits until the button can be tapped, and taps it.
  void ClickWhenShown(std::string_view nameOrText);
  /// Holds a finger on the button for that long, and lifts it unless told otherwise.
  void HoldButton(std::string_view nameOrText, double seconds, bool lift = true);
  /// Taps the play area whenever asked to, and otherwise lets frames pass, until the run is over
  /// or that many seconds have passed. The question comes before each frame, with the seconds
  /// since the last tap, or before the first since the call. From the menu, a tap starts the level.
  void TapWhen(const std::function<bool(double sinceTap)>& wantsTap, double seconds);
  /// Taps at once, and then at a steady rhythm.
  void TapBlindly(double interval, double seconds);
  /// The texts and buttons that the button of that name overlaps now, as the driver's `ui` sees
  /// them, apart from what lies inside it; nothing when it is not seen.
  std::optional<std::vector<std::string>> OverlapsOf(std::string_view name);
  /// The events of these kinds since they were last asked for, each as "kind:name".
  std::vector<std::string> TakeEvents(const std::vector<std::string>& kinds);
  /// Fails the test unless the main camera sees that point of the world, in front of it.
  static void ExpectInSight(Vec3 world);

  std::optional<drive::Driver> driver;
};

}  // namespace dorvent::test
