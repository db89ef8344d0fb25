#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "liveops/community_event/community_events_end_screen_handler.h"
#include "liveops/community_event/community_events_leaderboard.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_player_handler.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/community_event/community_events_win_screen_handler.h"
#include "liveops/rewards/reward_catalogue.h"
#include "liveops/rewards/reward_handler.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"

namespace dorvent::test {
namespace {

using Manager = liveops::CommunityEventsManager;

/// Event 0 lasts three hours and pays 500 coins on success and 150 otherwise; event 1, which
/// follows it for ever, a day, paying 1000 or 250; a cooldown of four hours lies between
/// (assets/community_events.json and the switch's defaults).
constexpr int kFirstEventSeconds = 3 * 3600;
constexpr int kNextEventSeconds = 24 * 3600;
constexpr int kCooldownSeconds = 4 * 3600;
constexpr int kFirstSuccessCoins = 500;
constexpr int kFirstFailureCoins = 150;
constexpr int kNextFailureCoins = 250;
constexpr int kFirstPrizeKnife = 22;
/// The reward screen's second button comes after 2.5 s and grows for 1 s.
constexpr double kNoThanksSeconds = 4;
constexpr double kVideoSeconds = 3;

class CommunityEventJourney : public Journey, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { Launch({.cohort = GetParam()}); }

  int Pref(const char* key) { return Prefs().GetInt(key); }
  std::string Text(const char* key) { return Prefs().GetString(key); }

  /// Kills the game and lets the next launch settle in its menu.
  void Kill() { Do("relaunch kill; until menu; wait 2"); }

  /// The first won level opens the event; its first-time popup leads on to its popup.
  void JoinTheFirstEvent() {
    Do("play 1; wait 2");
    ASSERT_TRUE(SeesButton("ContinueCommunityIntro"));
    Kill();  // The event was made before the popup showed: a kill does not make it again.
    ASSERT_EQ(Pref(Manager::ActiveEventIDKey), 0);
    ClickWhenShown("CommunityEventButton");
    Do("wait 1; click JoinCommunityEvent; wait 0.5; click CloseCommunityEvent; wait 0.5");
    EXPECT_EQ(Pref(Manager::PlayerJoinedKey), 1);
    Kill();
    EXPECT_EQ(Pref(Manager::PlayerJoinedKey), 1);
  }

  /// Everyone in the board's order, best first, with the ranks that the popup shows.
  void ExpectBoardRanked() {
    ClickWhenShown("CommunityEventButton");
    Do("wait 1");
    const auto manager = Manager::Instance();
    ASSERT_TRUE(manager);
    const auto everyone = manager->playerHandler->GetUserIncludedDataList();
    ASSERT_GE(everyone.size(), 2u);
    for (std::size_t k = 1; k < everyone.size(); ++k) {
      EXPECT_GE(everyone[k - 1].score, everyone[k].score);
    }
    EXPECT_TRUE(SeesText(everyone.front().name));
    EXPECT_TRUE(SeesText("YOU"));
    Do("click CloseCommunityEvent; wait 0.5");
  }
};

TEST_P(CommunityEventJourney, TwoEventsRankEveryonePayOnceAndCoolDownThroughKillsAndClockChanges) {
  JoinTheFirstEvent();
  Do("play 1");
  const int banked = Pref(Manager::UserScoreKey);
  EXPECT_GT(banked, 0) << "the won level's cuts";
  Kill();
  EXPECT_EQ(Pref(Manager::UserScoreKey), banked);
  ExpectBoardRanked();

  // The clock moved back while the event runs changes nothing that was earned.
  Do("clock -7200");
  Kill();
  EXPECT_EQ(Pref(Manager::UserScoreKey), banked);
  EXPECT_FALSE(SeesButton("ClaimCommunityReward"));
  Do("clock +7200");

  // The event ends while the game is closed: its reward waits at the next launch, through a kill.
  Do(fmt::format("clock +{}", kFirstEventSeconds));
  Kill();
  ASSERT_TRUE(SeesButton("ClaimCommunityReward"));
  Kill();
  ASSERT_TRUE(SeesButton("ClaimCommunityReward"));
  const int before = State("coins");
  Do(fmt::format("sdk rewarded ok; click ClaimCommunityReward; wait {}", kVideoSeconds));
  EXPECT_EQ(State("coins") - before, 2 * kFirstFailureCoins) << "twice, for a joined player";
  EXPECT_EQ(Pref(Manager::PlayerGotRewardKey), 1);
  Kill();
  EXPECT_FALSE(SeesButton("ClaimCommunityReward"));
  EXPECT_EQ(State("coins") - before, 2 * kFirstFailureCoins) << "paid once";

  // The clock moved back into the paid event pays nothing again.
  Do("clock -3600");
  Kill();
  EXPECT_FALSE(SeesButton("ClaimCommunityReward"));
  Do("clock +3600");

  // After the cooldown the next event starts, and every later one is the same.
  Do(fmt::format("clock +{}", kCooldownSeconds));
  Kill();
  EXPECT_EQ(Pref(Manager::ActiveEventIDKey), 1);
  EXPECT_EQ(Text(Manager::EventQueKey), "1-0");
  EXPECT_EQ(Pref(Manager::UserScoreKey), 0);
  EXPECT_EQ(Pref(Manager::PlayerGotRewardKey), 0);
  ClickWhenShown("CommunityEventButton");
  Do("wait 1; click JoinCommunityEvent; wait 0.5; click CloseCommunityEvent; wait 0.5");
  Do("play 1");
  EXPECT_GT(Pref(Manager::UserScoreKey), 0);
  ExpectBoardRanked();

  Do(fmt::format("clock +{}", kNextEventSeconds));
  Kill();
  const int second = State("coins");
  Do(fmt::format("wait {}", kNoThanksSeconds));
  // However often it is answered, and in whatever way, a screen pays once.
  const auto screen = Find<liveops::CommunityEventsWinScreenHandler>();
  ASSERT_TRUE(screen);
  TakeEvents({"sound"});
  screen->OnClick_NoThanks();
  screen->OnClick_NoThanks();
  screen->Claim();
  Do("wait 1");
  EXPECT_FALSE(SeesButton("NoThanksCommunityFail"));
  EXPECT_EQ(State("coins") - second, kNextFailureCoins) << "once, without the video";
  EXPECT_THAT(TakeEvents({"sound"}), testing::Contains("sound:coins")) << "the coins are heard";
  Kill();
  EXPECT_FALSE(SeesButton("ClaimCommunityReward"));
  EXPECT_EQ(State("coins") - second, kNextFailureCoins);
  Do(fmt::format("clock +{}", kCooldownSeconds));
  Kill();
  EXPECT_EQ(Pref(Manager::ActiveEventIDKey), 1);
  EXPECT_EQ(State("errors"), 0);
}

TEST_P(CommunityEventJourney, ThePopupShowsNoTimeLeftOnceTheEventRanOutWithItUp) {
  JoinTheFirstEvent();
  ClickWhenShown("CommunityEventButton");
  Do("wait 1");
  EXPECT_FALSE(SeesText("00:00:00"));
  Do(fmt::format("clock +{}; wait 2", kFirstEventSeconds));
  // The classic menu closes it for the cooldown; the made-over one leaves it up.
  if (SeesButton("CloseCommunityEvent")) EXPECT_TRUE(SeesText("00:00:00"));
  EXPECT_EQ(SeesButton("CloseCommunityEvent"), core::IsUIMakeoverActive());
}

TEST_P(CommunityEventJourney, ASuccessfulEventPaysItsCoinsAndAKnifeOnceEvenWhenTheClaimIsKilled) {
  JoinTheFirstEvent();
  Prefs().SetInt(Manager::UserScoreKey, 1'000'000);  // The community has reached its target.
  Do(fmt::format("clock +{}", kFirstEventSeconds));
  TakeEvents({"sound"});
  Kill();
  ASSERT_TRUE(SeesButton("ClaimCommunityReward"));
  EXPECT_THAT(TakeEvents({"sound"}), testing::Contains("sound:win")) << "the success is heard";
  const int before = State("coins");
  Do(fmt::format("sdk rewarded ok; click ClaimCommunityReward; wait {}", kVideoSeconds));
  EXPECT_EQ(State("coins") - before, 2 * kFirstSuccessCoins);
  const auto& knives = Shared<liveops::RewardCatalogue>().Category("CommunityEventKnives");
  const auto handler = Find<liveops::RewardHandler>();
  ASSERT_TRUE(handler);
  EXPECT_TRUE(handler->IsRewardedWith(knives, knives.rewards.front()));
  EXPECT_EQ(knives.rewards.front().intData, kFirstPrizeKnife);
  Kill();
  EXPECT_FALSE(SeesButton("ClaimCommunityReward"));
  EXPECT_EQ(State("coins") - before, 2 * kFirstSuccessCoins);
}

TEST_P(CommunityEventJourney, AnEventThatEndsWhileTheSettingsStopTimeCanStillBeClaimed) {
  JoinTheFirstEvent();
  Do("click Settings; wait 0.5");
  Do(fmt::format("clock +{}; wait 3", kFirstEventSeconds));
  ASSERT_TRUE(SeesButton("ClaimCommunityReward"));
  const int before = State("coins");
  Do(fmt::format("sdk rewarded ok; click ClaimCommunityReward; wait {}", kVideoSeconds));
  ClickWhenShown("Close");
  Do("wait 1");
  EXPECT_EQ(State("coins") - before, 2 * kFirstFailureCoins);
  Do("play 1");
}

TEST_P(CommunityEventJourney, TheBoardPinsThePlayerOnlyWhileTheirRowIsOutOfSight) {
  JoinTheFirstEvent();
  ClickWhenShown("CommunityEventButton");
  Do("wait 1");
  const auto board = Find<liveops::CommunityEventsLeaderboardManager>();
  ASSERT_TRUE(board);
  const auto manager = Manager::Instance();
  const int players = manager->ActiveEventData().howManyFakePlayerJoin;
  EXPECT_EQ(board->leaderboard->count(), players + 1) << "every generated player and the player";
  EXPECT_LT(board->leaderboard->rowsMade(), players / 2) << "only the rows in sight are made";

  // The player has no points yet and comes last, out of sight below the top of the list.
  const Handle<Object> pinned = board->userItemController->object();
  EXPECT_TRUE(pinned->activeSelf());
  board->scrollbar->SetValue(0);
  Do("wait 0.5");
  EXPECT_FALSE(pinned->activeSelf());
  EXPECT_TRUE(board->leaderboard->RowOf(players));
  // A little way up a long list, the last row is already out of sight.
  board->scrollbar->SetValue(0.2f);
  Do("wait 0.5");
  ASSERT_FALSE(board->leaderboard->IsInSight(players));
  EXPECT_TRUE(pinned->activeSelf());

  // Setting the board up again starts from no rows rather than adding to them.
  const int made = board->leaderboard->rowsMade();
  board->SetupLeaderBoard();
  board->SetupLeaderBoard();
  Do("wait 0.5");
  EXPECT_EQ(board->leaderboard->count(), players + 1);
  EXPECT_EQ(board->leaderboard->rowsMade(), made);
}

/// Where a button or text that can be seen now lies, as fractions of the screen from its top left.
std::optional<std::array<float, 4>> RectOnScreen(const Json& shown, const char* list,
                                                 const char* field, std::string_view value) {
  for (const Json& item : shown[list].items()) {
    if (item[field].As<std::string>() != value) continue;
    const std::vector<Json>& rect = item["rect"].items();
    return std::array{rect[0].As<float>(), rect[1].As<float>(), rect[2].As<float>(),
                      rect[3].As<float>()};
  }
  return std::nullopt;
}

TEST_P(CommunityEventJourney, ItsButtonsStandClearOfTheBannerAndItsFlightClearOfTheCount) {
  const drive::Options screen;
  const float bannerTop =
      1 - Corvane::kBannerHeight * ui::Canvas::ScaleFactor() / static_cast<float>(screen.size.y);
  Do("play 1; wait 2; click ContinueCommunityIntro; wait 1");
  ASSERT_TRUE(Corvane::IsBannerAvailable());
  const auto join = RectOnScreen(Do("ui"), "buttons", "name", "JoinCommunityEvent");
  ASSERT_TRUE(join);
  EXPECT_LE((*join)[1] + (*join)[3], bannerTop) << "the foot of the join button";
  Do("click JoinCommunityEvent; wait 0.5; click CloseCommunityEvent; wait 0.5");

  // The level's cuts fly into the shared bar from beside their count, which stays legible.
  Do("run");
  const bool madeOver = std::string_view(GetParam()) == "community_event";
  const char* const goOn = madeOver ? "Continue" : "ContinueCommunityEvent";
  const auto panel = Find<liveops::CommunityEventsEndScreenHandler>(Inactive::Include);
  ASSERT_TRUE(panel);
  for (int tries = 0; tries < 40 && !panel->generalParent->active(); ++tries) {
    for (const char* way : {"CloseAd", "NoThanks", "Continue"}) {
      if (SeesButton(way)) {
        Do(fmt::format("click {}", way));
        break;
      }
    }
    Do("wait 0.5");
  }
  ASSERT_TRUE(panel->generalParent->active());
  Do("wait 1");
  const Json shown = Do("ui");
  const auto next = RectOnScreen(shown, "buttons", "name", goOn);
  ASSERT_TRUE(next);
  EXPECT_LE((*next)[1] + (*next)[3], bannerTop) << "the foot of the continue button";
  const auto count = RectOnScreen(shown, "texts", "text", panel->userCurrentCut->text());
  ASSERT_TRUE(count);
  const Vec2 from = ui::ScreenPointOf(*panel->foodObjectLocation);
  const float fromX = from.x / static_cast<float>(screen.size.x);
  EXPECT_TRUE(fromX < (*count)[0] || fromX > (*count)[0] + (*count)[2])
      << "the flight starts at " << fromX << ", over the count";
}

TEST_P(CommunityEventJourney, TheWinScreensBarCountsTheLevelsCutsOnTopOfTheSharedTotal) {
  JoinTheFirstEvent();
  Do("run");
  const auto manager = Manager::Instance();
  ASSERT_TRUE(manager);
  // Still to be banked: the total that the popup showed before the level leaves them out.
  const int cuts = manager->playerProgressTemporary;
  const int before = manager->TotalProgress();
  ASSERT_GT(cuts, 0);
  const auto panel = Find<liveops::CommunityEventsEndScreenHandler>(Inactive::Include);
  ASSERT_TRUE(panel);
  const auto flown = [&] {
    return panel->generalParent->active() && panel->userCurrentCut->text() == "+0";
  };
  for (int tries = 0; tries < 60 && !flown(); ++tries) {
    for (const char* way : {"CloseAd", "NoThanks", "Continue"}) {
      if (!panel->generalParent->active() && SeesButton(way)) {
        Do(fmt::format("click {}", way));
        break;
      }
    }
    Do("wait 0.5");
  }
  ASSERT_TRUE(flown()) << "every cut has flown into the bar";
  // The generated players may have gained meanwhile, but never lost.
  std::string digits = panel->progressText->text();
  std::erase(digits, ',');
  const int shown = std::stoi(digits);
  EXPECT_GE(shown, before + cuts);
  EXPECT_LE(shown, manager->TotalProgress());
}

/// The made-over cohort with the gift of the first knife, whose progress screen comes first.
std::string WithTheFirstKnifeGift() {
  std::ifstream file(platform::AssetPath("cohorts/community_event.json"));
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string_view look = R"("IsUIMakeoverEnabled": true,)";
  text.insert(text.find(look) + look.size(), R"( "IsFirstKnifeUnlockChangeEnabled": true,)");
  return text;
}

class CommunityEventBehindTheFirstKnife : public Journey {};

TEST_F(CommunityEventBehindTheFirstKnife, TheFirstEventStartsWhenTheKnifesProgressScreenCloses) {
  platform::TemporaryFolder folder;
  Launch({.cohort = folder.Write("cohort.json", WithTheFirstKnifeGift())});
  Do("play 1; wait 3");
  ASSERT_TRUE(SeesButton("ContinueToMenu"));
  EXPECT_FALSE(Prefs().HasKey(Manager::EventStartDateKey)) << "the knife's screen comes first";
  Do("click ContinueToMenu; wait 3");
  EXPECT_TRUE(Prefs().HasKey(Manager::EventStartDateKey));
  EXPECT_TRUE(SeesButton("ContinueCommunityIntro"));
}

INSTANTIATE_TEST_SUITE_P(BothLooks, CommunityEventJourney,
                         testing::Values("community_event", "classic_community_event"));

}  // namespace
}  // namespace dorvent::test
