#include <cstdlib>

#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "drive/bot/knife_bot.h"
#include "engine/scene/device.h"
#include "engine/ui/rect.h"
#include "engine/ui/sight.h"
#include "journeys/journey.h"
#include "progression/mission/mission_status.h"
#include "progression/mission/singular_mission.h"
#include "progression/mission/singular_mission_win_screen.h"

namespace dorvent::test {
namespace {

using progression::Mission;
using progression::MissionType;
using progression::SingularMission;
using progression::SingularMissionConfig;
using progression::SingularMissionWinScreen;

/// A mission is due at the fifth level (numbered 4), every other level
/// (assets/singular_mission.json).
constexpr int kMissionLevel = 4;
constexpr int kReward = 1000;
constexpr double kVideoSeconds = 3;
constexpr double kFlyingTaps = 0.28;
constexpr double kPatienceSeconds = 90;

struct Look {
  std::string cohort;
  bool madeOver;
  /// The way on from the finish's offer, which comes before the mission.
  std::string offerContinue;
  std::string language = "en";

  friend void PrintTo(const Look& look, std::ostream* out) {
    *out << look.cohort << " " << look.language;
  }
};

/// One mission of the level, and whether the bot's run is to reach its goal.
struct Case {
  MissionType type;
  bool won;
};

SingularMissionConfig& Config() {
  return Shared<progression::SingularMissionConfigAsset>().config;
}

/// Sizes the goal of a mission of that type so that the bot's run reaches it or cannot.
Mission Sized(Case mission) {
  Mission sized{.Type = mission.type, .IsActive = true};
  // The easiest goal is a quarter of what the level holds, the hardest all of it.
  sized.Difficulty = mission.won ? 1.0f : 0.0f;
  switch (mission.type) {
    case MissionType::FallForXSeconds:
      sized.MinimumXFactor = mission.won ? 1 : 600;
      break;
    case MissionType::SliceThroughXType:
      sized.MinimumXFactor = 4;
      break;
    default:
      break;
  }
  return sized;
}

class Missions : public Journey, public testing::WithParamInterface<Look> {
 protected:
  /// At the menu of the mission's level, which carries that mission alone.
  void LaunchWith(Case mission, const drive::Options& options = {}) {
    drive::Options launch = options;
    launch.cohort = GetParam().cohort;
    launch.language = GetParam().language;
    launch.level = kMissionLevel;
    Launch(launch);
    // The level was built with a mission drawn from the whole list: it is built again.
    Config().GeneralDifficulty = 1;
    Config().AverageFallSpeed = 1000;
    Config().Missions = {Sized(mission)};
    core::RestartScriptableObject::LoadPlayScene();
    Do("until menu; wait 1");
    // The classic menu opens on an offer, a moment after it has come in.
    constexpr double kOfferSeconds = 3;
    if (driver->session().WaitUntil([this] { return SeesButton("CloseNoAds"); }, kOfferSeconds)) {
      ClickWhenShown("CloseNoAds");
      Do("wait 0.5");
    }
    mission_ = SingularMission::Instance();
    ASSERT_TRUE(mission_ && mission_->IsActive());
    ASSERT_EQ(mission_->CurrentMission()->Type, mission.type);
  }

  /// Wins the level, and goes on from the finish's offer up to the mission's panel. The bot cuts
  /// everything on its way and never sticks in the track between the blocks; a knife that is
  /// flipped again at every chance flies over most of the course.
  void PlayUpToThePanel(Case mission) {
    const bool slicing = progression::IsSlicingMission(mission.type);
    if ((mission.type == MissionType::DoNotTouchTheGround && mission.won) ||
        (slicing && !mission.won)) {
      TapBlindly(kFlyingTaps, kPatienceSeconds);
    } else if (mission.type == MissionType::DoNotTouchTheGround) {
      // One flip from the start, and the knife lands in the track.
      Do("tap 0.5 0.6; wait 2.5; run");
    } else {
      Do("run");
    }
    ASSERT_EQ(Phase(), "won");
    ClickWhenShown("CloseAd");
    extraBefore = Values().extraScore.Value;
    ClickWhenShown(GetParam().offerContinue);
    Do("wait 1.5");
    panel_ = Panel();
    ASSERT_TRUE(panel_ && panel_->object().activeSelf());
    coins = State("coins");
  }

  Handle<SingularMissionWinScreen> Panel() const {
    for (const auto& panel : FindAll<SingularMissionWinScreen>(Inactive::Include)) {
      const bool madeOver = static_cast<bool>(panel->endScreenFeatureSingularUIMakeover);
      if (madeOver == GetParam().madeOver) return panel;
    }
    return {};
  }

  Handle<SingularMission> mission_;
  Handle<SingularMissionWinScreen> panel_;
  int extraBefore = 0;
  int coins = 0;
};

TEST_P(Missions, EveryKindIsCountedWonOrFailedAndPaysOnlyWhenWon) {
  for (const MissionType type :
       {MissionType::SliceThroughXPieces, MissionType::SliceThroughXDifferentPieces,
        MissionType::SliceThroughXType, MissionType::FallForXSeconds,
        MissionType::DoNotTouchTheGround}) {
    for (const bool won : {true, false}) {
      SCOPED_TRACE(
          fmt::format("{} {}", progression::MissionTypeName(type), won ? "won" : "failed"));
      LaunchWith({type, won});
      const std::string text = mission_->MissionDescription().text();
      EXPECT_TRUE(SeesText(text)) << "the indicator";
      PlayUpToThePanel({type, won});
      EXPECT_EQ(mission_->IsCompleted(), won)
          << mission_->missionCounter() << " of " << mission_->missionTargetCount();
      EXPECT_TRUE(SeesText(text)) << "the panel";
      EXPECT_EQ(SeesButton("WatchMission"), won);

      // The made-over look pays as the panel comes up, the classic one when the player goes on.
      const int paidAtOnce = won && GetParam().madeOver ? kReward : 0;
      EXPECT_EQ(Values().extraScore.Value, extraBefore + paidAtOnce);
      const int owed = Values().extraScore.Value;
      ClickWhenShown("Continue");
      Do("wait 0.5");
      EXPECT_EQ(Values().extraScore.Value, owed + (won ? kReward - paidAtOnce : 0));
      Do("until menu; wait 1");
      EXPECT_EQ(State("coins"), coins + extraBefore + (won ? kReward : 0));
      EXPECT_EQ(State("level"), kMissionLevel + 1);
      EXPECT_EQ(Prefs().GetInt(SingularMission::LastPlayedSingularMissionTypeKey),
                static_cast<int>(type));
      EXPECT_EQ(Prefs().GetInt(SingularMission::LastPlayedSingularMissionKey), kMissionLevel);
      EXPECT_FALSE(SingularMission::Instance()->IsActive()) << "none in the very next level";
    }
  }
}

TEST_P(Missions, TheVideoPaysTwiceTheRewardWhichAKillDuringItsCountDoesNotLose) {
  LaunchWith({MissionType::FallForXSeconds, true});
  PlayUpToThePanel({MissionType::FallForXSeconds, true});
  ASSERT_TRUE(mission_->IsCompleted());
  const int paidAtOnce = GetParam().madeOver ? kReward : 0;

  // A video that fails or is not there pays nothing and leaves the offer up.
  for (const char* video : {"fail", "none"}) {
    Do(fmt::format("sdk rewarded {}; click WatchMission; wait {}", video, kVideoSeconds));
    EXPECT_EQ(State("coins"), coins) << video;
    EXPECT_TRUE(SeesButton("WatchMission")) << video;
  }
  EXPECT_THAT(TakeEvents({"rewarded"}), testing::Contains("rewarded:SingularMissionWinScreen"));

  // The video's coins are owed the moment it ends: the process is killed as they count in.
  Do("sdk rewarded ok; click WatchMission; wait 2.1");
  EXPECT_EQ(panel_->Amount(), kReward);
  EXPECT_FALSE(panel_->HasReward());
  Do("relaunch kill; until menu; wait 1");
  // The level's reward, with the mission's plain reward where it had been paid, and the video's.
  EXPECT_EQ(State("coins"), coins + extraBefore + paidAtOnce + 2 * kReward);
  EXPECT_EQ(State("level"), kMissionLevel + 1);
}

TEST_P(Missions, ThePlainRewardOutlivesAKillInTheFrameThatPaysIt) {
  LaunchWith({MissionType::SliceThroughXType, true});
  PlayUpToThePanel({MissionType::SliceThroughXType, true});
  ASSERT_TRUE(mission_->IsCompleted());
  // The made-over look has paid it as the panel came up; the classic one pays it on the way on.
  Do(GetParam().madeOver ? "relaunch kill" : "click Continue; relaunch kill");
  Do("until menu; wait 1");
  EXPECT_EQ(State("coins"), coins + extraBefore + kReward);
  EXPECT_EQ(State("level"), kMissionLevel + 1);
}

TEST_P(Missions, AfterTheVideoTheLevelGoesOnAndThePlainRewardIsNotPaidAgain) {
  LaunchWith({MissionType::SliceThroughXPieces, true});
  PlayUpToThePanel({MissionType::SliceThroughXPieces, true});
  ASSERT_TRUE(mission_->IsCompleted());
  const int paidAtOnce = GetParam().madeOver ? kReward : 0;
  Do(fmt::format("sdk rewarded ok; click WatchMission; wait {}", kVideoSeconds));
  // The step hides itself, and the way on that was taken before it goes on by itself.
  Do("until menu; wait 1");
  EXPECT_EQ(State("coins"), coins + extraBefore + paidAtOnce + 2 * kReward);
}

INSTANTIATE_TEST_SUITE_P(Looks, Missions,
                         testing::Values(Look{"classic_mission", false, "NoThanks"},
                                         Look{"mission", true, "Continue"}),
                         [](const auto& look) { return look.param.cohort; });

/// Plays a mission as a player would, and looks at it on the menu, during the run and on the win
/// screen, won and failed. With DORVENT_SHOTS set to a folder, each moment is kept there.
class MissionSeen : public Missions {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/mission_{}_{}_{}.png", folder, GetParam().cohort, GetParam().language,
                   moment));
  }
};

TEST_P(MissionSeen, TheIndicatorTheCounterAndThePanelAreInSight) {
  LaunchWith({MissionType::SliceThroughXPieces, true});
  const std::string text = mission_->MissionDescription().text();
  EXPECT_TRUE(SeesText(text));
  Shoot("indicator");

  // Played by the bot, and looked at once a few targets are cut and when the goal is reached.
  drive::KnifeBot bot;
  progression::MissionStatus& status = *mission_->Status;
  bool counting = false;
  std::optional<double> completedAt;
  TapWhen(
      [&](double) {
        const double now = driver->session().time();
        if (!counting && mission_->Counter() >= 3 && !status.IsCompleted()) {
          counting = true;
          Do("wait 0.45");
          EXPECT_TRUE(SeesText(text)) << "the counter";
          Shoot("counting");
        }
        if (!completedAt && status.IsCompleted()) {
          completedAt = now;
          Do("wait 0.3");
          Shoot("completed");
        }
        return bot.WantsTap();
      },
      kPatienceSeconds);
  ASSERT_EQ(Phase(), "won");
  EXPECT_TRUE(counting);
  EXPECT_TRUE(completedAt);
  ClickWhenShown("CloseAd");
  ClickWhenShown(GetParam().offerContinue);
  Do("wait 1.5");
  EXPECT_TRUE(SeesText(text)) << "the panel";
  EXPECT_TRUE(SeesButton("WatchMission"));
  Shoot("won");
  Do(fmt::format("sdk rewarded ok; click WatchMission; wait 1.2"));
  Shoot("doubled");

  LaunchWith({MissionType::SliceThroughXPieces, false});
  PlayUpToThePanel({MissionType::SliceThroughXPieces, false});
  EXPECT_TRUE(SeesText(mission_->MissionDescription().text()));
  EXPECT_FALSE(SeesButton("WatchMission"));
  Shoot("failed");
}

INSTANTIATE_TEST_SUITE_P(Looks, MissionSeen,
                         testing::Values(Look{"classic_mission", false, "NoThanks", "ja"},
                                         Look{"classic_mission", false, "NoThanks", "ru"},
                                         Look{"classic_mission", false, "NoThanks", "en"},
                                         Look{"mission", true, "Continue", "ja"},
                                         Look{"mission", true, "Continue", "ru"},
                                         Look{"mission", true, "Continue", "en"}),
                         [](const auto& look) {
                           return look.param.cohort + "_" + look.param.language;
                         });

/// The indicator shares the top of the made-over menu with the badges at its sides.
class MissionBeside : public test::Journey {};

TEST_F(MissionBeside, TheIndicatorKeepsClearOfTheMenusBadges) {
  constexpr float kLeastGap = 8;
  Launch({.level = 12});
  const Handle<SingularMission> mission = SingularMission::Instance();
  ASSERT_TRUE(mission && mission->IsActive());
  const ui::Rect& card = ui::RectOf(*mission->indicator);
  const Vec2 corner = card.ScreenPoint(card.area().min);
  const Vec2 opposite = card.ScreenPoint(card.area().max);
  const ui::Area panel{glm::min(corner, opposite), glm::max(corner, opposite)};
  ASSERT_FALSE(panel.empty());

  const ui::Sight sight = ui::Look();
  for (const char* badge : {"DailyRewardsButton", "WheelOfFortuneButton"}) {
    const ui::SeenButton* seen = sight.FindButton(badge);
    ASSERT_TRUE(seen) << badge;
    EXPECT_TRUE(panel.Intersection(seen->area.Inset(-kLeastGap)).empty())
        << badge << " from " << seen->area.min.x << " to " << seen->area.max.x << ", the card from "
        << panel.min.x << " to " << panel.max.x;
  }
}

}  // namespace
}  // namespace dorvent::test
