#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <vector>

#include "bonus/knife_throw/add_knife.h"
#include "bonus/knife_throw/knife_counter.h"
#include "bonus/knife_throw/knife_throw_character.h"
#include "bonus/knife_throw/knive_throw_manager.h"
#include "core/values/game_values.h"
#include "drive/bot/knife_bot.h"
#include "engine/scene/find.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"
#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

using bonus::KniveThrowManager;
using testing::Contains;

constexpr double kToTheTarget = 240;
/// The thrown knife's speed, and how far in front of the target's hub its ropes lie.
constexpr float kFlightSpeed = 26;
constexpr float kRopeDepth = 1;
/// A rope is met if it is this close to the knife's way when the knife gets there, in degrees.
constexpr float kOnTheWay = 2;
/// And surely missed this far from it.
constexpr float kWellClear = 45;
constexpr double kVideoSeconds = 3;
/// How far ahead spare knives are in a good view, along the course.
constexpr Vec2 kSightOfSpares{6, 9};

/// How opaque the object is drawn, with the fades of everything above it.
float DrawnAlpha(const Object& object) {
  float alpha = 1;
  for (const Object* at = &object; at; at = at->parent()) {
    if (const auto group = at->GetComponent<ui::Group>()) alpha *= group->alpha;
  }
  return alpha;
}

float Degrees(Vec2 direction) {
  return glm::degrees(std::atan2(direction.x, direction.y));
}

/// From -180 to 180.
float Wrapped(float degrees) {
  return std::remainder(degrees, 360.0f);
}

class KnifeThrow : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/knife_throw_{}_{}.png", folder, GetParam(), moment));
  }

  /// The run's cut multiplier or combo, as the driver's `ui` sees them.
  bool SeesAMultiplier() {
    const std::regex multiplier(R"(\d+X|x\d+|COMBO)");
    return std::ranges::any_of(Do("ui")["texts"].items(), [&multiplier](const Json& text) {
      return std::regex_match(text["text"].As<std::string>(), multiplier);
    });
  }

  KniveThrowManager& Manager() { return *KniveThrowManager::Instance(); }
  gameplay::SpinWheelEndgameKnifeControll& End() {
    return *Manager()._spinWheelEndgameKnifeControll;
  }
  bool Ready() {
    const auto manager = KniveThrowManager::Instance();
    return manager && manager->_spinWheelEndgameKnifeControll && End().readyToThrow();
  }
  int RopesLeft() {
    return static_cast<int>(std::ranges::count_if(
        Manager()._ropeHandlers, [](const Handle<Object>& rope) { return rope->active(); }));
  }

  /// The bot plays the first level to the knife held before the target.
  void PlayToTheTarget(int level = 0) {
    Launch({.cohort = GetParam(), .level = level});
    ASSERT_TRUE(KniveThrowManager::Instance());
    drive::KnifeBot bot;
    bool pickupSeen = false;
    for (int i = 0; i < kToTheTarget && !Ready() && Phase() != "failed"; ++i) {
      TapWhen([&](double) { return !Ready() && bot.WantsTap(); }, 0.5);
      if (!pickupSeen && SparesAhead()) {
        pickupSeen = true;
        multiplierSeen = SeesAMultiplier();
        Shoot("spare_knives");
      }
    }
    ASSERT_TRUE(Ready()) << Phase();
    levelWon = State("level");
  }

  /// Spare knives lie a little way ahead of the knife.
  static bool SparesAhead() {
    const float z = Find<gameplay::KnifeMover>()->object().position().z;
    return std::ranges::any_of(FindAll<bonus::AddKnife>(), [z](const auto& spares) {
      const float ahead = spares->object().position().z - z;
      return ahead > kSightOfSpares.x && ahead < kSightOfSpares.y;
    });
  }

  /// Where the nearest rope will be, from the knife's way, when the knife reaches the ropes.
  /// Nothing if no rope is left.
  std::optional<float> NearestRopeOnArrival(double frameSeconds) {
    const Object& knife = Find<gameplay::KnifeMover>()->object();
    std::optional<float> nearest;
    for (int i = 0; i < std::ssize(Manager()._ropeHandlers); ++i) {
      const Object& rope = *Manager()._ropeHandlers[i];
      const float angle = Degrees(rope.up());
      const auto last = lastAngles.find(i);
      const std::optional<float> before =
          last == lastAngles.end() ? std::nullopt : std::optional(last->second);
      lastAngles[i] = angle;
      if (!rope.active() || !before) continue;
      const Object& hub = *rope.parent();
      const float turn = Wrapped(angle - *before) / static_cast<float>(frameSeconds);
      const float flight = (hub.position().z - kRopeDepth - knife.position().z) / kFlightSpeed;
      const float way = Degrees(knife.position() - hub.position());
      const float off = Wrapped(angle + turn * flight - way);
      if (!nearest || std::abs(off) < std::abs(*nearest)) nearest = off;
    }
    return nearest;
  }

  /// Waits for the knife, then throws it at a rope, or well clear of every rope.
  void Throw(bool atARope) {
    lastAngles.clear();
    bool thrown = false;
    TapWhen(
        [&](double) {
          if (thrown || !Ready()) return false;
          const std::optional<float> off = NearestRopeOnArrival(1 / 60.0);
          if (!off) return false;
          thrown = atARope ? std::abs(*off) < kOnTheWay : std::abs(*off) > kWellClear;
          return thrown;
        },
        10);
    ASSERT_TRUE(thrown);
    // Until it has stuck, and the next knife, if any, is ready.
    Do("wait 1.5");
  }

  void ThrowAwayAllKnives() {
    while (Manager().KnivesLeft() > 0 && Phase() == "playing")
      Throw(/*atARope=*/false);
  }

  /// Through the win screen, with a kill in the middle of the payout.
  void ExpectWonOnce(std::string_view moment = "") {
    ASSERT_EQ(Phase(), "won");
    const int due = State("coins") + Values().extraScore.Value;
    Do("wait 2");
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1.5");
    if (!moment.empty()) Shoot(moment);
    ClickWhenShown("Continue");
    Do("wait 0.5");
    EXPECT_LT(State("coins"), due) << "the payout is under way";
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("coins"), due) << "the payout was lost to a kill";
    EXPECT_EQ(State("level"), levelWon + 1) << "a level is won once";
  }

  int levelWon = 0;
  /// On the way to the target.
  bool multiplierSeen = false;
  std::map<int, float> lastAngles;
};

TEST_P(KnifeThrow, TheSpareKnivesAreCountedAndTimedThrowsFreeTheCharacterForFiftyTimesTheScore) {
  PlayToTheTarget();
  Shoot("target");
  EXPECT_TRUE(multiplierSeen) << "the run shows a multiplier";
  EXPECT_FALSE(SeesAMultiplier()) << "nothing is cut here, and the target stands where it did";
  const int knives = Manager().KnivesLeft();
  ASSERT_GE(knives, 2) << "the bot picked up no spare knife on its way";
  EXPECT_EQ(bonus::KnifeCounter::Instance()->icons(), knives);

  Throw(/*atARope=*/true);
  EXPECT_EQ(RopesLeft(), 1);
  EXPECT_EQ(Manager().KnivesLeft(), knives - 1);
  EXPECT_EQ(bonus::KnifeCounter::Instance()->icons(), knives - 1);
  EXPECT_EQ(Phase(), "playing");
  Shoot("one_rope");

  const int score = Values().inGameScore.Value;
  Throw(/*atARope=*/true);
  EXPECT_EQ(RopesLeft(), 0);
  EXPECT_TRUE(Manager()._currentcharacter->isFree());
  EXPECT_EQ(Values().inGameScore.Value, score * 50);
  EXPECT_FALSE(End().readyToThrow()) << "no knife follows the last rope";
  Shoot("freed");
  ExpectWonOnce("won");
}

TEST_P(KnifeThrow, TheCountersBelongToTheRunAndKeepOffTheStartScreen) {
  Launch({.cohort = GetParam(), .level = 1});
  const auto counter = bonus::KnifeCounter::Instance();
  ASSERT_TRUE(counter);
  ASSERT_EQ(counter->icons(), 1) << "the knife in hand";
  EXPECT_EQ(DrawnAlpha(counter->object()), 0);
  // The start screen frames spare knives at its very edge, where their counts were cut.
  const auto counts = [] {
    std::vector<float> drawn;
    for (const auto& spares : FindAll<bonus::AddKnife>()) {
      if (spares->count->object().active()) drawn.push_back(DrawnAlpha(spares->count->object()));
    }
    return drawn;
  };
  ASSERT_THAT(counts(), testing::Not(testing::IsEmpty())) << "a pickup of several knives";
  EXPECT_THAT(counts(), testing::Each(0));
  Do("tap 0.5 0.7; wait 1");
  ASSERT_EQ(Phase(), "playing");
  EXPECT_EQ(DrawnAlpha(counter->object()), 1);
  EXPECT_THAT(counts(), testing::Each(1));
  // The next start screen is without it again.
  Do("run; play 1");
  EXPECT_EQ(DrawnAlpha(bonus::KnifeCounter::Instance()->object()), 0);
}

TEST_P(KnifeThrow, TheLastKnifeCutsTheLastRopeAfterAnExtraThrowAndTheLevelIsWonOnce) {
  PlayToTheTarget();
  Throw(/*atARope=*/true);
  ThrowAwayAllKnives();
  ASSERT_TRUE(SeesButton("GetExtraThrow"));
  Shoot("offer");
  EXPECT_EQ(Phase(), "playing");

  Do(fmt::format("sdk rewarded ok; click GetExtraThrow; wait {}", kVideoSeconds));
  EXPECT_THAT(TakeEvents({"rewarded"}), Contains("rewarded:NewExtraThrow"));
  EXPECT_FALSE(SeesButton("GetExtraThrow"));
  EXPECT_EQ(Manager().KnivesLeft(), 1);
  // Freed by the very last knife, which then sticks in the target with none left.
  Throw(/*atARope=*/true);
  EXPECT_EQ(Manager().KnivesLeft(), 0);
  EXPECT_TRUE(Manager()._currentcharacter->isFree());
  EXPECT_FALSE(SeesButton("GetExtraThrow"));
  ExpectWonOnce("won_after_extra_throw");
}

TEST_P(KnifeThrow, OutOfKnivesWithoutTheExtraThrowTheLevelIsWonAtItsScore) {
  for (const std::string ending : {"fail", "refused", "none"}) {
    SCOPED_TRACE(ending);
    PlayToTheTarget();
    if (ending == "none") Do("sdk rewarded none");
    ThrowAwayAllKnives();
    if (ending == "none") {
      EXPECT_FALSE(SeesButton("GetExtraThrow"));
    } else if (ending == "fail") {
      Do(fmt::format("sdk rewarded fail; click GetExtraThrow; wait {}", kVideoSeconds));
    } else {
      ClickWhenShown("NoThanksExtraThrow");
    }
    EXPECT_EQ(RopesLeft(), 2);
    EXPECT_FALSE(Manager()._currentcharacter->isFree());
    EXPECT_EQ(Values().extraScore.Value, Values().inGameScore.Value) << "paid as it stands";
    ExpectWonOnce();
  }
}

TEST_P(KnifeThrow, TheBotWinsLevelsWithTheFinishByTapsAlone) {
  Launch({.cohort = GetParam()});
  const Json played = Do("play 3");
  EXPECT_EQ(played["levels"].As<int>(), 3);
  EXPECT_EQ(State("level"), 3);
}

INSTANTIATE_TEST_SUITE_P(Looks, KnifeThrow, testing::Values("knife_throw", "classic_knife_throw"),
                         [](const auto& look) { return look.param; });

}  // namespace
}  // namespace dorvent::test
