#include "drive/navigator.h"

#include <array>

#include "drive/bot.h"
#include "drive/hand.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"
#include "engine/ui/sight.h"
#include "gameplay/knife/tap_logic.h"

namespace dorvent::drive {
namespace {

// A free reward that must be taken before anything else is "Collect".
constexpr std::array<std::string_view, 10> kWaysOut{"Close",    "Cancel",  "NoThanks", "Decline",
                                                    "Continue", "Restart", "TabHome",  "Collect",
                                                    "OpenEgg",  "Evolve"};
/// Buttons held down when there is no way out, as a guide that waits for a long press asks.
constexpr std::array<std::string_view, 1> kHolds{"Feed"};
constexpr double kHoldSeconds = 6;
/// Buttons tapped when there is still no way out, as a guide or a room asks: the chests of the
/// chest room, the first accessory and its offer, the first locked pet and its egg.
constexpr std::array<std::string_view, 5> kGuided{"Open", "Accessory0", "GetAccessory", "Pet1",
                                                  "BuyEgg"};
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

/// Whether a tap in the middle of the screen would reach the game, or the menu's start area. A
/// level that is entered from the menu by other means takes its taps on a tap area of its own.
bool IsPlayAreaOpen(Phase phase) {
  const ui::Hit hit = ui::HitTest(AtFraction({0.5f, 0.5f}));
  if (phase == Phase::Playing) {
    return !hit.overInterface || (hit.handler && dynamic_cast<gameplay::TapLogic*>(&*hit.handler));
  }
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
  for (const std::string_view name : kHolds) {
    const ui::SeenButton* button = sight.FindButton(name);
    if (!button) continue;
    Hand hand(session);
    hand.Press(button->tapPoint);
    session.Wait(kHoldSeconds);
    hand.Release();
    return true;
  }
  for (const std::string_view name : kGuided) {
    const ui::SeenButton* button = sight.FindButton(name);
    if (!button) continue;
    Hand(session).Tap(button->tapPoint);
    return true;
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
