#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bonus/apple_head/apple_head_chunk_handler.h"
#include "bonus/apple_head/apple_head_controller.h"
#include "bonus/apple_head/apple_head_facial_expression.h"
#include "core/coins/wallet.h"
#include "core/events/game_events.h"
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

/// Listens to the running score and to one head's cuts, while the scene lasts.
class CutLog {
 public:
  void Watch(Callbacks<>& appleCut, Callbacks<>& headCut, Object& owner) {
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
      headPending_ = true;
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

  float KnifeZ() const { return Find<gameplay::KnifeMover>()->object().position().z; }

  /// Puts away what the menu shows before a level, such as a knife to claim.
  void ClearTheMenu() {
    for (int i = 0; i < 6 && SeesButton("ContinueToShop"); ++i) {
      Do("click ContinueToShop; wait 1.5");
      if (SeesButton("TabHome")) Do("click TabHome; wait 1.5");
      if (SeesButton("Close")) Do("click Close; wait 1.5");
    }
  }

  /// The bot plays the level, with a shot at each of these distances before the point. With
  /// `dropAt`, it lets the knife fall once it is over that head, until the head is cut.
  void PlayPast(const std::vector<std::pair<float, std::string>>& shots, float at,
                const AppleHeadChunkHandler* dropAt = nullptr, const CutLog* log = nullptr) {
    drive::KnifeBot bot;
    std::size_t next = 0;
    std::size_t cutsShot = 0;
    TapWhen(
        [&](double) {
          while (next < shots.size() && at - KnifeZ() < shots[next].first) {
            Shoot(shots[next++].second);
          }
          if (log && log->cuts.size() > cutsShot) {
            const Cut& cut = log->cuts[cutsShot++];
            Shoot(fmt::format("{}cut_{}", dropAt ? "chunk_" : "", cut.apple ? "apple" : "head"));
          }
          if (dropAt && !dropAt->isHeadCut) {
            const float ahead = dropAt->headParent->position().z - KnifeZ();
            if (ahead < kDropFrom && ahead > -kDropFrom) return false;
          }
          return bot.WantsTap();
        },
        kRunSeconds);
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
           nullptr, &log);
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
  PlayPast({{30, "chunk_far"}, {12, "chunk_approach"}, {5, "chunk_close"}, {-3, "chunk_past"}},
           headsAt.front(), &*chunks.front(), &logs.front());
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
