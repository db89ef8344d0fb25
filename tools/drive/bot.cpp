#include "drive/bot.h"

#include "drive/hand.h"
#include "drive/navigator.h"

namespace dorvent::drive {
namespace {

constexpr double kLongestLevelSeconds = 240;

/// Taps at a steady pace for as long as the knife is alive and the level open.
void TapEvery(Session& session, double seconds, double deadline) {
  while (session.phase() == Phase::Playing) {
    if (session.time() > deadline) throw Failure("the level does not end");
    if (!ClickWayOut(session)) Hand(session).TapPlayArea();
    session.WaitUntil([&] { return session.phase() != Phase::Playing; }, seconds);
  }
}

}  // namespace

void RunLevel(Session& session) {
  StartLevel(session);
  const double deadline = session.time() + kLongestLevelSeconds;
  while (session.phase() != Phase::Won && session.phase() != Phase::Failed) {
    if (session.time() > deadline) throw Failure("the level does not end");
    TapEvery(session, 0.5, deadline);
    if (session.phase() != Phase::Dead) continue;
    ClickWayOut(session);
    session.Step();
  }
}

void DieInLevel(Session& session) {
  StartLevel(session);
  TapEvery(session, 1.5, session.time() + kLongestLevelSeconds);
  if (session.phase() == Phase::Won) throw Failure("the bot found nothing to die on");
}

}  // namespace dorvent::drive
