#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bonus/apple_head/apple_head_chunk_handler.h"
#include "bonus/apple_head/apple_head_controller.h"
#include "bonus/apple_head/apple_head_facial_expression.h"
#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "drive/bot/knife_bot.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

using bonus::AppleHeadChunkHandler;
using bonus::AppleHeadController;

constexpr double kRunSeconds = 120;
/// Under the defaults, apple-head chunks come once the stored level passes the last one by 4.
constexpr int kChunkLevel = 5;
/// Within this distance of a head along the course, the knife left alone falls through the apples
/// into the head.
constexpr float kDropFrom = 2.5f;
constexpr float kAppleHeight = 1.9f;

/// One cut of an apple or of a head, with the running score on either side of it.
struct Cut {
  bool apple = true;
  int before = 0;
  int after = 0;
  int apples = 0;  ///< Counted at the head so far, the cut included.
};

/// What the rules say a cut does to the score, worked out apart from the game's own arithmetic.
int Expected(const Cut& cut) {
  if (cut.apple) return static_cast<int>(std::nearbyint(2.0f * static_cast<float>(cut.before)));
  if (cut.apples == 0) return cut.before;
  const float divisor = 2.0f * static_cast<float>(cut.apples);
  return static_cast<int>(std::nearbyint(static_cast<float>(cut.before) / divisor));
}

/// Listens to the running score and to one head's cuts, while the scene and the log last.
class CutLog {
 public:
  CutLog() = default;
  CutLog(const CutLog&) = delete;
  CutLog& operator=(const CutLog&) = delete;
  /// The listeners go with their owner: the scene may outlive the log, and change the score as it
  /// is unloaded.
  ~CutLog() {
    if (owner_) owner_->DestroyNow();
  }

  void Watch(Callbacks<>& appleCut, Callbacks<>& headCut, Object& owner) {
    owner_ = owner;
    Values().inGameScore.MyValueChanged.Add(owner, [this](int score) {
      previous_ = current_;
      current_ = score;
      // The head is told of its cut before the score is divided.
      if (std::exchange(headPending_, false)) cuts.back().after = score;
    });
    current_ = Values().inGameScore.Value;
    appleCut.Add(owner, [this] {
      ++apples_;
      cuts.push_back({true, previous_, current_, apples_});
    });
    headCut.Add(owner, [this] {
      cuts.push_back({false, current_, current_, apples_});
      // Without an apple of its own, the head leaves the score as it is.
      headPending_ = apples_ > 0;
    });
    Events().OnGameSuccess.OnRaiseEmpty.Add(owner, [this] {
      headPending_ = false;
      balanceAtWin = Coins().balance();
    });
  }
  void NewHead() { apples_ = 0; }

  std::vector<Cut> cuts;
  int balanceAtWin = -1;

 private:
  Handle<Object> owner_;
  bool headPending_ = false;
  int previous_ = 0;
  int current_ = 0;
  int apples_ = 0;
};

class AppleHead : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/apple_head_{}_{}.png", folder, GetParam(), moment));
  }

  bool IsRunOn() {
    const std::string phase = Phase();
    return phase != "won" && phase != "failed";
  }

  bool IsStuck() { return Do("state")["knife"]["stuck"].As<bool>(); }

  float KnifeZ() const { return Find<gameplay::KnifeMover>()->object().position().z; }
  float KnifeY() const { return Find<gameplay::KnifeMover>()->object().position().y; }

  /// Puts away what the menu shows before a level, such as a knife to claim.
  void ClearTheMenu() {
    for (int i = 0; i < 6 && SeesButton("ContinueToShop"); ++i) {
      Do("click ContinueToShop; wait 1.5");
      if (SeesButton("TabHome")) Do("click TabHome; wait 1.5");
      if (SeesButton("Close")) Do("click Close; wait 1.5");
    }
  }

  /// A head to fall onto: the knife climbs over its stack of apples, and then falls through it.
  struct Drop {
    Vec3 foot;
    float stackTop = 0;
    std::function<bool()> headCut;
  };

  /// The player's way to a head cut: the bot plays, but lets the knife fall once it is over the
  /// head, unless it is stuck there.
  bool WantsToTap(drive::KnifeBot& bot, const Drop& drop) {
    if (drop.headCut()) return bot.WantsTap();
    const float ahead = drop.foot.z - KnifeZ();
    if (ahead < kDropFrom && ahead > -kDropFrom && KnifeY() > drop.foot.y) return IsStuck();
    return bot.WantsTap();
  }

  /// The bot plays the level, with a shot at each of these distances before the point, and one
  /// at each cut that `log` hears of.
  void PlayPast(const std::vector<std::pair<float, std::string>>& shots, float at,
                const CutLog* log = nullptr, std::optional<Drop> drop = std::nullopt,
                std::string_view prefix = "") {
    drive::KnifeBot bot;
    std::size_t next = 0;
    std::size_t cutsShot = 0;
    TapWhen(
        [&](double) {
          while (next < shots.size() && at - KnifeZ() < shots[next].first) {
            Shoot(fmt::format("{}{}", prefix, shots[next++].second));
          }
          if (log && log->cuts.size() > cutsShot) {
            const Cut& cut = log->cuts[cutsShot++];
            Shoot(fmt::format("{}cut_{}_{}", prefix, cut.apple ? "apple" : "head", cutsShot));
          }
          return drop ? WantsToTap(bot, *drop) : bot.WantsTap();
        },
        kRunSeconds);
  }

  /// The ending's head, to fall onto.
  static Drop EndingDrop() {
    const auto controller = AppleHeadController::Instance();
    const Object& head = controller->expressionHandlers[0]->object();
    float top = head.position().y;
    for (const auto& apple :
         FindObject("AppleHolder")->GetComponentsInChildren<gameplay::KnifeTarget>()) {
      top = std::max(top, apple->object().position().y + kAppleHeight);
    }
    return {head.parent()->position(), top, [controller] { return controller->isHeadCut; }};
  }

  static Drop ChunkDrop(const AppleHeadChunkHandler& chunk) {
    float top = chunk.headParent->position().y;
    for (const auto& apple : chunk.appleParent->GetComponentsInChildren<gameplay::KnifeTarget>()) {
      top = std::max(top, apple->object().position().y + kAppleHeight);
    }
    return {chunk.headParent->position(), top, [&chunk] { return chunk.isHeadCut; }};
  }

  /// Leaves the win screen, and kills the game while its coins are counting in.
  void CollectAndKillDuringTheCount(std::string_view shot) {
    Do("wait 4");
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1");
    const int shown = State("coins");
    for (int i = 0; i < 100 && State("coins") == shown; ++i) {
      for (const char* way : {"Continue", "NoThanks"}) {
        if (SeesButton(way)) Do(fmt::format("click {}", way));
      }
      Do("wait 0.1");
    }
    Shoot(shot);
    EXPECT_GT(State("coins"), shown) << "the count had not begun";
    Do("relaunch kill; until menu");
  }

  static void ExpectTheRulesScore(const std::vector<Cut>& cuts) {
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(
          fmt::format("{} cut {} from {}", cut.apple ? "apple" : "head", cut.apples, cut.before));
      EXPECT_EQ(cut.after, Expected(cut));
    }
  }
};

TEST_P(AppleHead, TheEndingsApplesDoubleTheScoreItsHeadTakesItBackAndTheWinPaysItOnce) {
  Launch({.cohort = GetParam()});
  const auto controller = AppleHeadController::Instance();
  ASSERT_TRUE(controller && controller->IsActive()) << "the first level ends at the apple head";
  ASSERT_FALSE(FindObject("EndsHolder(Clone)")) << "the usual finish is still there";
  ASSERT_EQ(controller->expressionHandlers.size(), 1u);
  const Vec3 head = controller->expressionHandlers[0]->object().position();
  Shoot("menu");

  Object& probe = NewObject("Probe");
  CutLog log;
  log.Watch(controller->appleCutEvent, controller->headCutEvent, probe);
  Do("sdk rewarded none");
  PlayPast({{30, "far"}, {14, "approach"}, {6, "close"}, {-2, "past"}, {-9, "landing"}}, head.z,
           &log, EndingDrop());
  ASSERT_EQ(Phase(), "won");
  Shoot("won");

  ASSERT_GE(log.cuts.size(), 2u);
  EXPECT_TRUE(log.cuts.front().apple) << "no apple was cut";
  EXPECT_FALSE(log.cuts.back().apple) << "the head was not cut";
  ExpectTheRulesScore(log.cuts);
  EXPECT_EQ(Values().extraScore.Value, Values().inGameScore.Value) << "the ending pays x1";
  const int reward = Values().extraScore.Value;
  ASSERT_GE(log.balanceAtWin, 0);
  CollectAndKillDuringTheCount("paying");
  EXPECT_EQ(State("coins"), log.balanceAtWin + reward) << "the level's score is paid once";
  EXPECT_EQ(State("level"), 1);
}

TEST_P(AppleHead, AStackOfFiveDoublesTheScoreWithEachAppleAndAHeadCutKeepsWhatItsCountsLeave) {
  Launch({.cohort = GetParam()});
  Values().appleHeadMultiplierStack.SetMyValue(5);
  core::RestartScriptableObject::LoadPlayScene();
  Do("wait 0.1; until menu; wait 1");
  const auto controller = AppleHeadController::Instance();
  ASSERT_TRUE(controller && controller->IsActive());
  const float head = controller->expressionHandlers[0]->object().position().z;
  Shoot("stack_menu");

  Object& probe = NewObject("Probe");
  CutLog log;
  log.Watch(controller->appleCutEvent, controller->headCutEvent, probe);
  Do("sdk rewarded none");
  PlayPast({{12, "approach"}, {4, "close"}}, head, &log, EndingDrop(), "stack_");
  ASSERT_EQ(Phase(), "won");
  ExpectTheRulesScore(log.cuts);
  const auto apples = std::ranges::count(log.cuts, true, &Cut::apple);
  EXPECT_GE(apples, 3) << "the knife fell through the stack";
  // Whether the fall ends in the head or beside it, the next ending's stack follows.
  const bool headCut = !log.cuts.back().apple;
  EXPECT_EQ(Values().appleHeadMultiplierStack.Value, headCut ? 1 : 5);
  if (!headCut) EXPECT_EQ(Values().appleBonusValue.Value, 1 << apples);
  EXPECT_EQ(Values().extraScore.Value, Values().inGameScore.Value);
}

TEST_P(AppleHead, ChunksCarryOneMoreAppleEachAndTheTowerPaysTheirScoreOnce) {
  Launch({.cohort = GetParam(), .level = kChunkLevel});
  auto chunks = FindAll<AppleHeadChunkHandler>();
  ASSERT_FALSE(chunks.empty()) << "an apple level has apple-head chunks";
  std::ranges::sort(chunks, {}, [](const auto& chunk) { return chunk->object().position().z; });
  std::vector<float> headsAt;
  Object& probe = NewObject("Probe");
  std::vector<CutLog> logs(chunks.size());
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(chunks[i]->isActive);
    ASSERT_TRUE(chunks[i]->facialExpressions);
    headsAt.push_back(chunks[i]->facialExpressions->object().position().z);
    EXPECT_EQ(std::ssize(chunks[i]->appleParent->GetComponentsInChildren<gameplay::KnifeTarget>()),
              static_cast<int>(i) + 1)
        << "the chunks of a level carry 1, 2, 3... apples";
    logs[i].Watch(chunks[i]->appleCutEvent, chunks[i]->headCutEvent, probe);
  }
  ASSERT_FALSE(AppleHeadController::Instance() && AppleHeadController::Instance()->IsActive());

  ClearTheMenu();
  Do("sdk rewarded none");
  PlayPast({{30, "far"}, {12, "approach"}, {5, "close"}, {-3, "past"}}, headsAt.front(),
           &logs.front(), ChunkDrop(*chunks.front()), "chunk_");
  ASSERT_EQ(Phase(), "won");
  int apples = 0;
  int heads = 0;
  for (const CutLog& log : logs) {
    ExpectTheRulesScore(log.cuts);
    apples += static_cast<int>(std::ranges::count(log.cuts, true, &Cut::apple));
    heads += static_cast<int>(std::ranges::count(log.cuts, false, &Cut::apple));
  }
  EXPECT_GT(apples, 0) << "no apple was cut";
  EXPECT_GT(heads, 0) << "no head was cut";

  // The tower multiplies the score that the apples left, and that is paid once.
  const int reward = Values().extraScore.Value;
  EXPECT_GT(reward, 0);
  const int balance = logs.front().balanceAtWin;
  CollectAndKillDuringTheCount("chunk_paying");
  EXPECT_EQ(State("coins"), balance + reward) << "the level's score is paid once";
  EXPECT_EQ(State("level"), kChunkLevel + 1);
  EXPECT_EQ(Values().lastAppleLevel.Value, kChunkLevel)
      << "the next apple level is spaced from here";
}

TEST_P(AppleHead, OverFortyLevelsTheBotWinsEachAndTheModesComeAtTheirIntervals) {
  Launch({.cohort = GetParam()});
  std::vector<int> endings;
  std::vector<int> chunkLevels;
  int deaths = 0;
  for (int level = 0; level < 40; ++level) {
    ASSERT_EQ(State("level"), level);
    const auto controller = AppleHeadController::Instance();
    if (controller && controller->IsActive()) endings.push_back(level);
    if (!FindAll<AppleHeadChunkHandler>().empty()) chunkLevels.push_back(level);
    deaths += Do("play 1")["deaths"].As<int>();
  }
  // The ending at the first level, then where the level passes its record by the interval, the
  // record following the multiples of the interval in between; the chunks once the level passes
  // the last level with chunks by the interval.
  EXPECT_THAT(endings, testing::ElementsAre(0, 7, 11, 15, 19, 23, 27, 31, 35, 39));
  EXPECT_THAT(chunkLevels, testing::ElementsAre(5, 10, 15, 20, 25, 30, 35));
  RecordProperty("deaths", deaths);
}

INSTANTIATE_TEST_SUITE_P(Looks, AppleHead, testing::Values("apple_head", "classic_apple_head"));

}  // namespace
}  // namespace dorvent::test
