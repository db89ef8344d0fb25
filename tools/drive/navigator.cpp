#include "drive/navigator.h"

#include <array>

#include "drive/bot.h"
#include "drive/hand.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"
#include "engine/ui/sight.h"

namespace dorvent::drive {
namespace {

// A free reward that must be taken before anything else is "Collect".
constexpr std::array<std::string_view, 8> kWaysOut{"Close",    "Cancel",  "NoThanks", "Decline",
                                                   "Continue", "Restart", "TabHome",  "Collect"};
constexpr double kPatienceSeconds = 90;
constexpr double kGlanceSeconds = 0.2;
constexpr int kAttemptsPerLevel = 8;

void FailIfPast(const Session& session, double deadline) {
  if (session.time() < deadline) return;
  std::string seen;
  for (const ui::SeenButton& button : ui::Look().buttons) {
    seen += " " + button.name;
  }
  throw Failure(fmt::format("stuck in phase {}; buttons:{}", PhaseName(session.phase()), seen));
}

/// Whether a tap in the middle of the screen would reach the game, or the menu's start area.
bool IsPlayAreaOpen(Phase phase) {
  const ui::Hit hit = ui::HitTest(AtFraction({0.5f, 0.5f}));
  if (phase == Phase::Playing) return !hit.overInterface;
  return phase == Phase::Menu && hit.handler && hit.handler->object().name() == "TapToStart";
}

}  // namespace

bool ClickWayOut(Session& session) {
  const ui::Sight sight = ui::Look();
  for (const std::string_view prefix : kWaysOut) {
    for (auto button = sight.buttons.rbegin(); button != sight.buttons.rend(); ++button) {
      if (!button->name.starts_with(prefix)) continue;
      Hand(session).Tap(button->tapPoint);
      return true;
    }
  }
  return false;
}

void LeaveScreens(Session& session) {
  const double deadline = session.time() + kPatienceSeconds;
  while (!IsPlayAreaOpen(session.phase())) {
    FailIfPast(session, deadline);
    ClickWayOut(session);
    session.Wait(kGlanceSeconds);
    session.Step();
  }
}

void StartLevel(Session& session) {
  const double deadline = session.time() + kPatienceSeconds;
  for (LeaveScreens(session); session.phase() != Phase::Playing; LeaveScreens(session)) {
    FailIfPast(session, deadline);
    Hand(session).TapPlayArea();
    session.WaitUntil([&] { return session.phase() != Phase::Menu; }, kGlanceSeconds);
  }
}

LevelWatch::Totals PlayLevels(Session& session, int count) {
  const LevelWatch& watch = session.watch();
  LevelWatch::Totals before = watch.totals();
  if (session.phase() == Phase::Won) {
    before.wins -= 1;
    before.cuts -= watch.cuts();
    before.targets -= watch.targets();
  }

  int failures = 0;
  while (watch.totals().wins - before.wins < count) {
    RunLevel(session);
    failures = session.phase() == Phase::Won ? 0 : failures + 1;
    if (failures == kAttemptsPerLevel) throw Failure("the bot cannot win this level");
  }
  LeaveScreens(session);

  const LevelWatch::Totals& after = watch.totals();
  return {after.wins - before.wins, after.deaths - before.deaths, after.cuts - before.cuts,
          after.targets - before.targets};
}

}  // namespace dorvent::drive
