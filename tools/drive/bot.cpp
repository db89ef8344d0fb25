#include "drive/bot.h"

#include "drive/bot/knife_bot.h"
#include "drive/hand.h"
#include "drive/navigator.h"
#include "engine/ui/sight.h"

namespace dorvent::drive {
namespace {

constexpr double kLongestLevelSeconds = 240;
constexpr double kGlanceSeconds = 0.5;
/// How often the bot taps in a tap race, as fast as a quick thumb.
constexpr double kRaceTapSeconds = 0.12;

/// A tap race at the end of a level is won by tapping its button as fast as possible.
bool TapRace(Session& session) {
  const ui::Sight sight = ui::Look();
  const ui::SeenButton* button = sight.FindButton("TapTapButton");
  if (!button) return false;
  Hand(session).Tap(button->tapPoint);
  return true;
}

/// For as long as the knife is alive and the level open.
void Play(Session& session, KnifeBot& bot, double deadline) {
  double nextGlance = 0;
  while (session.phase() == Phase::Playing) {
    if (session.time() > deadline) throw Failure("the level does not end");
    if (bot.WantsTap()) {
      Hand(session).TapPlayArea();
    } else if (session.time() >= nextGlance) {
      // Something may have come up in front of the game.
      if (TapRace(session)) {
        nextGlance = session.time() + kRaceTapSeconds;
        continue;
      }
      nextGlance = session.time() + kGlanceSeconds;
      if (!ClickWayOut(session)) session.Step();
    } else {
      session.Step();
    }
  }
}

}  // namespace

void RunLevel(Session& session) {
  StartLevel(session);
  const double deadline = session.time() + kLongestLevelSeconds;
  KnifeBot bot(BotGoal::Win);
  while (session.phase() != Phase::Won && session.phase() != Phase::Failed) {
    if (session.time() > deadline) throw Failure("the level does not end");
    Play(session, bot, deadline);
    if (session.phase() != Phase::Dead) continue;
    ClickWayOut(session);
    session.Step();
  }
}

void MashLevel(Session& session, double interval) {
  StartLevel(session);
  const double deadline = session.time() + kLongestLevelSeconds;
  double nextTap = session.time();
  double nextGlance = 0;
  while (session.phase() != Phase::Won && session.phase() != Phase::Failed) {
    if (session.time() > deadline) throw Failure("the level does not end");
    if (session.time() >= nextTap) {
      nextTap += interval;
      Hand(session).TapPlayArea();
    } else if (session.time() >= nextGlance) {
      nextGlance = session.time() + kGlanceSeconds;
      if (!ClickWayOut(session)) session.Step();
    } else {
      session.Step();
    }
  }
}

void DieInLevel(Session& session) {
  StartLevel(session);
  KnifeBot bot(BotGoal::Die);
  Play(session, bot, session.time() + kLongestLevelSeconds);
  if (session.phase() == Phase::Won) throw Failure("the bot found nothing to die on");
}

}  // namespace dorvent::drive
