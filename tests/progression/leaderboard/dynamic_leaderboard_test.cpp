/*
 * Plays the win screen's leaderboard from Show to leaving the level, on objects built in code with
 * short timings. Showing stores the new rank at once, while the board stays on the old one until
 * the interstitial is reported completed; then the rows scroll and the player's row takes its new
 * rank. After that a video's answer or a button press leads on, and repeats of either must have no
 * further effect. The last test covers the switch that picks between this screen and a plain win
 * canvas.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/boot/scene_index.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/values/value_asset.h"
#include "engine/animation/animator.h"
#include "engine/scene/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/shared.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/profiles_settings.h"
#include "liveops/profiles/randomize_pseudo.h"
#include "platform/preferences.h"
#include "progression/leaderboard/dynamic_leaderboard_content_view.h"
#include "progression/leaderboard/dynamic_leaderboard_controller.h"
#include "progression/leaderboard/dynamic_leaderboard_screen.h"
#include "progression/leaderboard/dynamic_leaderboard_settings.h"
#include "progression/leaderboard/leaderboard_win_screen.h"
#include "screens/adverts/rv_button_view.h"
#include "services/bonus_services.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

// Height and spacing together set the distance from row to row, 80 + 10 = 90.
constexpr float kRowHeight = 80;
constexpr float kSpacing = 10;
// A multiple of 100, the number of profiles, so the top row starts at profile 0.
constexpr int kStart = 1000;

// Serves both the board's rows and the player's own row, whose view is passed here as a
// LeaderboardListItemView. The texts start empty, so whatever a test reads from them was written
// by the board.
void AddParts(Object& row, LeaderboardListItemView& view) {
  view.backgroundImage = ui::Box(row, "Background");
  view.rankPanelImage = ui::Box(row, "RankPanel");
  view.namePanelImage = ui::Box(row, "NamePanel");
  view.rankText = ui::Label(row, "Rank", "");
  view.playerText = ui::Label(row, "Name", "");
  view.flagImage = ui::Picture(row, "Flag", {});
}

/// A board of nine rows 90 apart, gaining 12 ranks at level 1 over a second of linear scroll, and
/// the win screen around it, with a level reward of 100.
class Leaderboard : public test::EngineTest {
 protected:
  // Builds the whole scene and wires every reference by hand before the frames at the end run. A
  // new reference in one of these views needs its line here too.
  Leaderboard() {
    settings.rankStartPosition = kStart;
    // Indexed by level: level 0 gains nothing, level 1 gains 12 once the fraction is cut, and
    // level 2 gains 3.
    settings.rankIncreasePerLevel = {0, 12.7f, 3};
    // With both durations equal, a scroll lasts one second however many ranks it covers.
    settings.scrollDurationMinMax = {1, 1};
    settings.scrollCurve = Curve::Between(0, 1);
    settings.placePlayerDuration = 0.2f;
    settings.showMultiplierDelay = 0.1f;
    settings.showNoThanksDelay = 0.1f;

    NewObject("Nicknames").Add<liveops::RandomizePseudo>();
    auto& generator = NewObject("Profiles").Add<liveops::PlayerProfileGenerator>();
    auto& profiles = Shared<liveops::ProfilesSettings>();
    generator._namesPool = &profiles.nicknames;
    generator._dataStorage = &profiles.countries;

    const auto canvas = ui::ScreenCanvas("Screen");
    const auto root = ui::Node(canvas, "Board");
    screen = root.Add<DynamicLeaderboardScreen>();
    const auto column = ui::Node(root, "Content").Centered({800, kRowHeight});
    content = column.Add<DynamicLeaderboardContentView>();
    content->spacing = kSpacing;
    // The content and the controller point at the fixture's own settings, so a test can change the
    // curve or the gains after construction and have both see it.
    content->settings = &settings;
    // The rows are made by this function on demand, so it must give each one its size and all its
    // parts.
    content->listItemPrefab = {"Row", [](Object& row) {
                                 ui::Widget(row).Sized({800, kRowHeight});
                                 AddParts(row, row.Add<LeaderboardListItemView>());
                               }};
    screen->content = content;
    const auto player = ui::Node(root, "Player").Centered({800, kRowHeight});
    auto& playerView = player.Add<LeaderboardPlayerListItemView>();
    AddParts(player.object(), playerView);
    // A single state with an empty clip gives the player's row an animator that moves nothing.
    playerView.animator = player.Add<Animator>(AnimatorController().State("Rest", AnimationClip()));
    screen->playerListItem = playerView;
    screen->boardOverlay = ui::Box(root, "Overlay").Add<core::FadeAnimationView>();
    const auto video = ui::VideoButton(root, "WatchMultiplier", "+0");
    screen->multiplierButton = screens::RvButton::AddTo(video);
    videoLabel = video.label;
    screen->multiplierButtonView = video.Add<core::UiScaleAnimationView>();
    const auto noThanks = ui::LinkButton(root, "NoThanks", "No");
    screen->noThanksButton = *noThanks;
    screen->noThanksButtonView = noThanks.Add<core::UiScaleAnimationView>();
    screen->confettiParticles = ui::Confetti(root);
    screen->animationSequenceController = root.Add<core::AnimationSequenceController>();

    controller = NewObject("Controller").Add<DynamicLeaderboardController>();
    controller->settings = &settings;
    controller->dynamicLeaderboardScreen = screen;

    view = canvas.Add<WinScreenView>();
    view->canvas = canvas;
    view->score = &score;
    view->playerLevel = &level;
    view->scoreText = ui::Label(canvas, "Score", "0");
    // Starts hidden, so finding it active later shows that the screen itself opened the way on.
    view->continueButton = ui::TextButton(canvas, "Continue", "Go").Hidden().object();
    view->blocker = ui::Node(canvas, "Blocker").object();
    view->coinMoveToTarget = ui::Node(canvas, "Counter").object();
    // Counts save requests. Tests compare it with an earlier reading, as showing the screen may
    // already have raised some.
    Events().OnTriggerSave.OnRaiseEmpty.Add([this] { ++saves; });
    // Lets the new components start before a test calls them.
    RunFrames();
  }

  std::string PlayerRank() const { return screen->playerListItem->rankText->words.text(); }
  /// The ranks of the rows, top first.
  std::vector<int> Ranks() const {
    // Read from the texts on show rather than from the model, so these are the ranks a player
    // would see.
    std::vector<int> ranks;
    for (const auto& row : content->Items()) {
      ranks.push_back(std::stoi(row->rankText->words.text()));
    }
    return ranks;
  }
  /// Shows the win screen, closes the advert and lets the board play out.
  void WinAndPlay() {
    view->Show();
    Events().OnInterstitialCompleted.RaiseEmpty();
    // Long enough for the one-second scroll, the 0.2 seconds of placing and both 0.1-second button
    // delays.
    RunSeconds(3);
  }

  // The score, the level and these settings are reached by pointer from the views and the
  // controller, so they must stay at one address while those run.
  DynamicLeaderboardSettingsModel settings;
  core::IntValue score{"Score", 100};
  core::IntValue level{"Level", 1};
  Handle<DynamicLeaderboardScreen> screen;
  Handle<DynamicLeaderboardContentView> content;
  Handle<DynamicLeaderboardController> controller;
  Handle<WinScreenView> view;
  Handle<ui::Text> videoLabel;
  int saves = 0;
};

TEST_F(Leaderboard, ClimbsFromTheStartRankShowingTheStoredRankPlusFour) {
  view->Show();
  // Storing up front means that leaving during the advert or the scroll does not lose the climb:
  // 1000 - 12 = 988.
  EXPECT_EQ(Prefs().GetInt(DynamicLeaderboardController::CurrentRankKey), kStart - 12)
      << "stored before the board moves";
  // The player's row lies over the fifth of nine rows, index 4, so it shows the top row's rank
  // plus 4.
  EXPECT_EQ(PlayerRank(), std::to_string(kStart + 4));
  EXPECT_EQ(Ranks(), (std::vector<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}));
  RunSeconds(2);
  EXPECT_EQ(PlayerRank(), std::to_string(kStart + 4)) << "the board waits for the advert";

  Events().OnInterstitialCompleted.RaiseEmpty();
  RunSeconds(3);
  EXPECT_EQ(PlayerRank(), std::to_string(kStart - 12 + 4));
  EXPECT_EQ(screen->playerRanksMoved, 12);
  // Nine rows in a column, the one under the player's and those below it pushed down and on.
  const std::vector<int> ranks = Ranks();
  EXPECT_EQ(ranks.front(), kStart - 12);
  // The player's row now holds 992, so the row beneath it and those below move on by one: the
  // column reads 988, 989, 990, 991, 993 and so on.
  EXPECT_EQ(ranks[4], kStart - 12 + 5);
  EXPECT_EQ(view->scoreText->words.text(), "100");

  // The next level goes on from the stored rank.
  level.SetMyValue(2);
  WinAndPlay();
  // Starts from the stored 988, not from rankStartPosition: 988 - 3 = 985, with the player's row
  // showing 989.
  EXPECT_EQ(Prefs().GetInt(DynamicLeaderboardController::CurrentRankKey), kStart - 15);
  EXPECT_EQ(PlayerRank(), std::to_string(kStart - 15 + 4));
}

// Distance travelled and final place are separate here. A curve peaking at 1.5 carries 12 ranks on
// to 18 and then back by 6, which makes 18 + 6 = 24 rows passed but still a climb of 12.
TEST_F(Leaderboard, CountsEveryRowPassedEitherWayAndEndsOnTheNewRank) {
  const struct {
    const char* name;
    Curve curve;
    int level;
    int moves;  ///< Rows reported to the player's row, all told.
  } cases[] = {
      {"straight", Curve::Between(0, 1), 1, 12},
      {"overshooting by half", Curve{{0, 0}, {0.5f, 1.5f}, {1, 1}}, 1, 24},
      {"no gain", Curve::Between(0, 1), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must start at rank 1000; without this it would go on from the rank the case before
    // it stored.
    Prefs().DeleteKey(DynamicLeaderboardController::CurrentRankKey);
    settings.scrollCurve = c.curve;
    level.SetMyValue(c.level);
    int moves = 0;
    const int gain = settings.RanksGainedAt(c.level);
    controller->ShowDynamicLeaderboard(c.level);
    bool placed = false;
    // Drives the content directly, past the controller's wait for the advert, to collect the moves
    // reported along the way.
    content->MoveUpPlaces(gain, 1, [&moves](int n) { moves += n; }).Then([&placed] {
      placed = true;
    });
    RunSeconds(1.5);
    EXPECT_TRUE(placed);
    EXPECT_EQ(moves, c.moves);
    // Whatever the curve did on the way, the column ends `gain` rows on.
    EXPECT_EQ(content->TopItemPosition(), -gain);
    EXPECT_EQ(Ranks().front(), kStart - gain);
  }
}

TEST_F(Leaderboard, NamesEachRankAfterItsProfileAndAnyRankAboveTheTopAfterTheLast) {
  view->Show();
  ASSERT_EQ(screen->playerProfiles.size(), 100u);
  // A profile is picked by the rank modulo 100, so index 2 on a board starting at 1000 is rank
  // 1002, profile 2.
  EXPECT_EQ(screen->GetListItem(2).Name, screen->playerProfiles[kStart % 100 + 2].Name);
  EXPECT_EQ(screen->playerListItem->playerText->words.text(), "You");
  // Puts a rank of -3 in the top row. A plain modulo would give a negative index there; the last
  // profile is expected instead, and index 3, rank 0, gets the first.
  screen->startPosition = -3;
  EXPECT_EQ(screen->GetListItem(0).Name, screen->playerProfiles.back().Name);
  EXPECT_EQ(screen->GetListItem(3).Name, screen->playerProfiles.front().Name);
}

TEST_F(Leaderboard, ANoGainBoardStillPlacesThePlayer) {
  level.SetMyValue(0);
  bool placed = false;
  view->Show();
  Events().OnInterstitialCompleted.RaiseEmpty();
  // Nothing scrolls at level 0, yet what Play returns must still complete, or whatever waits on it
  // would never go on.
  controller->Play().Then([&placed] { placed = true; });
  RunSeconds(3);
  EXPECT_TRUE(placed);
  EXPECT_EQ(PlayerRank(), std::to_string(kStart + 4));
}

TEST_F(Leaderboard, AWatchedVideoAddsTwiceTheScoreOnceAndSavesBeforeTheWayOn) {
  WinAndPlay();
  // The offer is twice the score of 100. It comes on top of that score, which is why the total
  // after the video is 300.
  EXPECT_EQ(videoLabel->words.text(), "+200");
  EXPECT_FALSE(view->continueButton->activeSelf());
  // Taken after the board has played, so that only saves caused by the video and the way on are
  // counted.
  const int savesBefore = saves;
  view->OnRvWatched(true);
  view->OnRvWatched(true);  // A second answer, as from a second tap's video.
  EXPECT_EQ(score.Value, 300);
  EXPECT_EQ(saves - savesBefore, 1);
  EXPECT_TRUE(view->continueButton->activeSelf());
  EXPECT_EQ(view->scoreText->words.text(), "300");

  // A double tap on the way on, and the no-thanks button under it, leave the level once.
  int loads = 0;
  // Counts loads of the game scene, which shows whether several presses ask for it more than once.
  Shared<Scenes>().Register(core::kGameScene, [&loads] { ++loads; });
  view->OnContinueClicked();
  view->OnNextClicked();
  view->OnContinueClicked();
  // The load is not expected within the click itself, so frames must run before it is counted.
  RunFrames(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(saves - savesBefore, 3) << "the video's, the way on's, and the load's";
}

TEST_F(Leaderboard, AFailedVideoAddsNothingAndSavesNothingButOpensTheWayOn) {
  WinAndPlay();
  const int savesBefore = saves;
  // A video that fails must not leave the player stuck: the reward and its save are skipped, but
  // the continue button still appears.
  view->OnRvWatched(false);
  EXPECT_EQ(score.Value, 100);
  EXPECT_EQ(saves, savesBefore);
  EXPECT_TRUE(view->continueButton->activeSelf());
}

TEST_F(Leaderboard, AScoreOfNoneCountsNothingAndLeavesTheVideoLabel) {
  score.SetMyValue(0);
  // The label starts as \"+0\", which is also what twice a score of 0 would write. Setting another
  // text first makes it visible that the label was left alone.
  screen->multiplierButton->SetText("+?");
  WinAndPlay();
  EXPECT_EQ(view->scoreText->words.text(), "0");
  EXPECT_EQ(videoLabel->words.text(), "+?");
  view->OnRvWatched(true);
  EXPECT_EQ(score.Value, 0);
}

TEST_F(Leaderboard, EachButtonCountsItsFirstPressOnly) {
  WinAndPlay();
  int videos = 0;
  int finishes = 0;
  screen->MultiplierClick.Add([&videos] { ++videos; });
  screen->Finish.Add([&finishes] { ++finishes; });
  // The first press settles the choice for both buttons: a second press on the video or one on
  // no-thanks raises nothing, so a level cannot be both finished and multiplied.
  screen->OnMultiplierPressed();
  screen->OnMultiplierPressed();
  screen->OnNoThanksPressed();
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(finishes, 0) << "the video's press took both buttons out of play";
  EXPECT_FALSE(screen->noThanksButton->interactable);
}

// An apple-head service whose answer the test sets through its public flag.
class AppleHead final : public Component, public services::AppleHeadService {
 public:
  bool IsActive() const override { return active; }

  bool active = true;
};

/// The leaderboard's win screen with its test on, and else the win canvas, later after an
/// apple-head ending.
TEST_F(Leaderboard, TheSwitchShowsTheBoardOrTheWinCanvasAfterAnyAppleHeadEnding) {
  auto& remote = Shared<core::RemoteConfiguration>();
  // Starts disabled, so an enabled canvas can only be the switch's doing.
  const auto win = ui::ScreenCanvas("Win").Disabled();
  auto& chooser = NewObject("Switch").Add<WinScreenSwitchView>();
  chooser.defaultCanvas = win;
  chooser.dynamicLeaderboardView = view;
  auto& appleHead = NewObject("AppleHead").Add<AppleHead>();
  remote.S2Config.IsAppleHeadEndingEnabled = true;
  remote.AppleheadConfig.EndingDelay = 2;

  remote.RemoteSettings.useDynamicLeaderboard = true;
  // The apple head is active and its ending enabled, yet the board appears at once: the delay of 2
  // seconds applies to the win canvas only.
  chooser.OnShow();
  EXPECT_TRUE(screen->object().activeSelf());
  EXPECT_FALSE(win->enabled());

  remote.RemoteSettings.useDynamicLeaderboard = false;
  chooser.OnShow();
  // Steps to either side of EndingDelay: at 1.9 seconds the canvas must still be off, at 2.1 it
  // must be on.
  RunSeconds(1.9);
  EXPECT_FALSE(win->enabled()) << "the apple head ends the level first";
  RunSeconds(0.2);
  EXPECT_TRUE(win->enabled());

  win->SetEnabled(false);
  // The remote settings still enable the ending, but with no active apple head the canvas comes up
  // without a wait.
  appleHead.active = false;
  chooser.OnShow();
  EXPECT_TRUE(win->enabled());
}

}  // namespace
}  // namespace dorvent::progression
