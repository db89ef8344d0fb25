/*
 * Builds two leaderboard win screens, one classic and one made over, and puts them in place of the
 * usual win screen while the test is on. BuildDynamicLeaderboard makes the controller and then
 * calls AddWinScreen once per look; each call builds a canvas and, through AddScreen and AddBoard,
 * a masked board with a scrolling column, a separate row for the player, and the buttons. The
 * controller, both screens and both columns keep pointers to one settings object, so it has to
 * outlive them. The win event then goes to a WinScreenSwitchView, which holds the views of both
 * looks.
 */
#include "progression/leaderboard/build_dynamic_leaderboard.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/scene/shared.h"
#include "engine/ui/kit.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/particles.h"
#include "liveops/profiles/build_profiles.h"
#include "progression/leaderboard/dynamic_leaderboard_content_view.h"
#include "progression/leaderboard/dynamic_leaderboard_controller.h"
#include "progression/leaderboard/dynamic_leaderboard_screen.h"
#include "progression/leaderboard/dynamic_leaderboard_settings.h"
#include "progression/leaderboard/leaderboard_win_screen.h"
#include "screens/adverts/rv_button_view.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/menu/coin_display.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/headline.h"
#include "screens/win/win_screen.h"

namespace dorvent::progression {
namespace {

const Vec2 kRowSize(820, 84);
constexpr float kRowSpacing = 8;
constexpr float kRankWidth = 190;
constexpr float kFlagSize = 60;
/// Six and a half rows: the ends of the column are cut off.
const Vec2 kWindowSize(860, 600);
const Vec2 kBoardSize(920, 720);
// From the middle of the screen, under the headline.
constexpr float kScoreY = 345;
constexpr float kBoardY = -145;
constexpr float kWindowY = -22;  ///< In the board, under its title.
constexpr float kVideoY = -615;
constexpr float kNoThanksY = -770;
// Overlaps the video button at -615: this button is 144 high and so reaches from -712 to -568. The
// two can't be in sight together, which is why it is built hidden.
constexpr float kContinueY = -640;
/// How far the player's row swells as it lifts out of the board.
constexpr float kLiftedScale = 1.08f;
constexpr float kLiftSeconds = 0.25f;

/// Fills a row's parts in from the bottom up: background, rank plate, name plate.
void AddRowParts(Object& row, LeaderboardListItemView& view, float radius) {
  view.backgroundImage = ui::Box(row, "Background", kWhite, radius).Stretched();
  // The plates leave 6 at each end of the row and 12 between them. The rank plate is centred at
  // 190 / 2 + 6 = 101 and covers 6 to 196; the name plate is 820 - 190 - 24 = 606 wide and covers
  // 208 to 814. A change to kRankWidth moves both.
  view.rankPanelImage = ui::Box(row, "RankPanel", kWhite, radius)
                            .Sized({kRankWidth, kRowSize.y - 12})
                            .At(ui::kMiddleLeft, {kRankWidth / 2 + 6, 0});
  view.rankText = ui::Label(view.rankPanelImage->object(), "Rank", "", 40)
                      .OnColor()
                      .Sized({kRankWidth - 16, 60});
  view.namePanelImage = ui::Box(row, "NamePanel", kWhite, radius)
                            .Sized({kRowSize.x - kRankWidth - 24, kRowSize.y - 12})
                            .At(ui::kMiddleRight, {-(kRowSize.x - kRankWidth - 24) / 2 - 6, 0});
  Object& plate = view.namePanelImage->object();
  view.flagImage = ui::Picture(plate, "Flag", {}, kFlagSize).At(ui::kMiddleLeft, {50, 0});
  // The flag covers 20 to 80 on the plate, and the name starts at 320 - 440 / 2 = 100, so a wider
  // flag needs the name moved as well.
  view.playerText = ui::Label(plate, "Nickname", "", 40)
                        .OnColor()
                        .Aligned(TextAlign::Left)
                        .Sized({440, 60})
                        .At(ui::kMiddleLeft, {320, 0});
}

// The radius is captured by value because the column runs this builder later, each time it makes a
// row, when the build functions have long returned.
Template RowTemplate(float radius) {
  return {"LeaderboardRow", [radius](Object& root) {
            ui::Widget(root).Sized(kRowSize);
            auto& view = root.Add<LeaderboardListItemView>();
            AddRowParts(root, view, radius);
          }};
}

/// Lifts out with a swell, and settles back.
AnimatorController PlayerRowMoves() {
  AnimationClip rest(0.1f);
  rest.Scale("", {{0, 1}});
  AnimationClip out(kLiftSeconds);
  // Ends at kLiftedScale, where the way back in starts, so the row doesn't jump between the two
  // states. Change both ends together.
  out.Scale("", {{0, 1}, {kLiftSeconds, kLiftedScale, Ease::OutBack}});
  AnimationClip in(kLiftSeconds);
  in.Scale("", {{0, kLiftedScale}, {kLiftSeconds, 1, Ease::OutQuad}});
  return AnimatorController()
      .State("InBoard", std::move(rest))
      .State("Out", std::move(out))
      .State("In", std::move(in))
      .Connect({.to = "Out", .trigger = LeaderboardPlayerListItemView::kMoveOut})
      .Connect({.to = "In", .trigger = LeaderboardPlayerListItemView::kMoveIn});
}

// The player's row is a child of the board and not of the window, so the mask doesn't cut it off:
// lifted, it is 820 * 1.08 = 886 wide, more than the window's 860. It shares kWindowY with the
// window and so lies over its middle, where the column puts its own middle row. AddRowParts gives
// it the same parts as the other rows.
LeaderboardPlayerListItemView& AddPlayerRow(Object& board, bool madeOver, float radius) {
  const auto row = ui::Widget(board.AddChild("Player")).Sized(kRowSize).At({0, kWindowY});
  auto& view = row.Add<LeaderboardPlayerListItemView>();
  AddRowParts(row.object(), view, radius);
  view.backgroundImage->outlineWidth = 6;
  // The outline sets the player's row apart from the rows of the column, which get none here.
  view.backgroundImage->outlineColor = madeOver ? ui::kGold : kWhite;
  view.animator = row.Add<Animator>(PlayerRowMoves());
  return view;
}

DynamicLeaderboardContentView& AddBoard(Object& board, DynamicLeaderboardScreen& screen,
                                        float radius) {
  const auto window = ui::Node(board, "Window").Centered(kWindowSize).At({0, kWindowY});
  // Cuts off the rows that stick out at the top and bottom, so that a row can change ends out of
  // sight.
  window.Add<ui::Mask>().radius = 28;
  // Puts the middle one of the nine rows in the middle of the window.
  const float step = kRowSize.y + kRowSpacing;
  // The 1.5 has to match kFirstRowHeights in the content view, which places the top row that far
  // above the pivot. With four rows above the player, the middle row sits at 126 - 4 * 92 = -242
  // in the column, so the column is placed at 242 to bring that row to the window's centre.
  const float middle =
      1.5f * kRowSize.y - static_cast<float>(DynamicLeaderboardScreen::kRowsAbovePlayer) * step;
  const auto column =
      ui::Node(window, "Content").Centered({kRowSize.x, kRowSize.y}).At({0, -middle});
  auto& content = column.Add<DynamicLeaderboardContentView>();
  content.listItemPrefab = RowTemplate(radius);
  // The same spacing went into the step above; if the two differed, the middle row would be off
  // centre.
  content.spacing = kRowSpacing;

  // Comes after the column, inside the window, so it dims the rows but not the player's row, which
  // is added to the board later.
  const auto overlay = ui::Box(window, "Overlay", ui::kInk.WithAlpha(0.5f), 0).Stretched();
  auto& fade = overlay.Add<core::FadeAnimationView>();
  fade.duration = 0.3f;
  screen.boardOverlay = fade;
  return content;
}

DynamicLeaderboardScreen& AddScreen(Object& stage, bool madeOver,
                                    const DynamicLeaderboardSettingsModel& settings) {
  const auto root = ui::Node(stage, "DynamicLeaderboard");
  auto& screen = root.Add<DynamicLeaderboardScreen>();
  screen.settings = &settings;
  const float radius = madeOver ? 26.0f : 12.0f;

  const auto board = ui::Panel(root, "Board").Centered(kBoardSize).At({0, kBoardY});
  ui::Title(board, Localized("leaderboard.title"), madeOver ? ui::kViolet : ui::kBlue);
  auto& grow = board.Add<core::UiScaleAnimationView>();
  grow.duration = 0.35f;
  screen.content = AddBoard(board, screen, radius);
  // The column reads its scroll curve and the time for placing the player from here, so this must
  // be set before either of its moves is started.
  screen.content->settings = &settings;
  screen.playerListItem = AddPlayerRow(board, madeOver, radius);

  const auto confetti = ui::Confetti(root).Centered({1080, 1000}).At({0, kBoardY}).Hidden();
  screen.confettiParticles = confetti;

  // The text is only a start value.
  const auto video = ui::VideoButton(root, "WatchMultiplier", "+0").At({0, kVideoY});
  screen.multiplierButton = screens::RvButton::AddTo(video);
  video.OnClick(screen, &DynamicLeaderboardScreen::OnMultiplierPressed);
  auto& videoView = video.Add<core::UiScaleAnimationView>();
  videoView.duration = 0.3f;
  screen.multiplierButtonView = videoView;

  const auto noThanks = ui::LinkButton(root, "NoThanksLeaderboard", Localized("common.no_thanks"))
                            .At({0, kNoThanksY});
  noThanks.OnClick(screen, &DynamicLeaderboardScreen::OnNoThanksPressed);
  screen.noThanksButton = noThanks;
  auto& noThanksView = noThanks.Add<core::UiScaleAnimationView>();
  noThanksView.duration = 0.25f;
  screen.noThanksButtonView = noThanksView;

  auto& sequence = root.Add<core::AnimationSequenceController>();
  // Only the board's growth is in the sequence. The scale views of the two buttons are handed to
  // the screen one by one, so that it can play them at other times.
  sequence.sequence = {grow};
  screen.animationSequenceController = sequence;
  // Switched off last, once all parts are wired up; the board stays out of sight until the screen
  // is shown.
  root.object().SetActive(false);
  return screen;
}

// Makes one look's canvas, disabled, and files its board with the controller. The order of the
// calls is the drawing order: dimmer, glow and rays first, then headline, score and board, and the
// blocker over them all.
WinScreenView& AddWinScreen(bool madeOver, DynamicLeaderboardController& controller,
                            const DynamicLeaderboardSettingsModel& settings) {
  const auto canvas =
      ui::ScreenCanvas(madeOver ? "LeaderboardWinScreenMadeOver" : "LeaderboardWinScreen",
                       gameplay::order::kEndScreen,
                       madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic())
          .Disabled();
  auto& view = canvas.Add<WinScreenView>();
  view.canvas = canvas;
  const auto stage = ui::Node(canvas, "Stage");
  ui::Dimmer(stage, 0.88f);
  if (madeOver) ui::Glow(stage, 1000, ui::kBlue.WithAlpha(0.45f)).At({0, kScoreY});
  ui::Rays(stage, 1100).At({0, kScoreY});
  const auto level = screens::AddHeadline(stage, Localized("win.complete"), madeOver,
                                          madeOver ? ui::kGold : ui::kGreen);
  // The canvas is built once and serves for many levels, so the caption is set anew at every win.
  // The label's own object owns the listener, and the label is held by handle.
  core::Listen(level.object(), Events().OnGameSuccess)
      .OnRaiseEmpty.Add(level.object(), [label = Handle<ui::Text>(level)] {
        label->SetText(screens::LevelCaption());
      });

  const auto score = ui::Row(stage, "Score", 24).Centered({900, 180}).At({0, kScoreY});
  ui::CoinIcon(score, 112);
  view.scoreText = ui::Label(score, "Amount", "0", 96).Sized({400, 112}).Aligned(TextAlign::Left);
  // Pointers to the game's live values, not copies: what is read at a win is the state at that
  // time, not the one at build time.
  view.score = &Values().extraScore;
  view.playerLevel = &Values().playerLevel;

  // The board goes into the controller's slot for its look. The controller subscribes to the
  // screens in these slots when it starts, and picks between them by the current look.
  DynamicLeaderboardScreen& screen = AddScreen(stage, madeOver, settings);
  (madeOver ? controller.uiMakeoverDynamicLeaderboardScreen : controller.dynamicLeaderboardScreen) =
      screen;

  // A child of the canvas and not of the stage, so it doesn't depend on what happens to the stage.
  view.continueButton = ui::TextButton(canvas, "ContinueLeaderboard", Localized("common.continue"))
                            .Sized({500, 144})
                            .At({0, kContinueY})
                            .OnClick(view, &WinScreenView::OnContinueClicked)
                            .Hidden()
                            .object();
  // Has no colour of its own, as its alpha is 0, and lies above the continue button because it is
  // added after it.
  view.blocker = ui::Box(canvas, "Blocker", kBlack.WithAlpha(0), 0).Stretched().Blocking().object();
  view.coinSprite = ui::Icon::Coin;
  // The coin display must exist by now, though it may be inactive. Both looks send their coins to
  // this one icon.
  view.coinMoveToTarget = Require<screens::CoinDisplay>(Inactive::Include).icon;
  return view;
}

}  // namespace

void BuildDynamicLeaderboard(GameScene& scene) {
  // With the test off nothing is built and the end screen manager is left as it is, so the usual
  // win screen runs.
  if (!core::AbTestController::DynamicLeaderboard()) return;
  const DynamicLeaderboardSettingsModel& settings =
      Shared<DynamicLeaderboardSettingsAsset>().settings;
  auto& controller = scene.AddManager<DynamicLeaderboardController>("DynamicLeaderboardController");
  controller.settings = &settings;
  WinScreenView& classic = AddWinScreen(false, controller, settings);
  WinScreenView& madeOver = AddWinScreen(true, controller, settings);

  // The leaderboard is the whole of the win screen: the chain of steps, and the continue flow
  // after it, never start.
  Require<screens::EndScreenManager>().replaced = true;
  // Sits on the controller's object and gets the canvases of the usual win screens along with the
  // two leaderboard views, so it has both sets at hand when a level is won.
  auto& chooser = controller.object().Add<WinScreenSwitchView>();
  chooser.defaultCanvas = screens::WinScreen::OfLook(false).canvas;
  chooser.uiMakeoverCanvas = Require<screens::UIMakeoverManager>().winScreenCanvas;
  chooser.uiMakeoverAnimator = Require<screens::UIMakeoverManager>().winScreenAnimator;
  chooser.dynamicLeaderboardView = classic;
  chooser.uiMakeoverDynamicLeaderboardView = madeOver;
  core::Listen(Events().OnGameSuccess, chooser, &WinScreenSwitchView::OnShow);
  liveops::AddProfileTags(DynamicLeaderboardScreen::kPlayerName);
  // The HUD is captured by reference to the scene's member, so the scene must live as long as this
  // listener, which belongs to the controller's object.
  core::Listen(controller.object(), Events().OnGameSuccess)
      .OnRaiseEmpty.Add(controller.object(), [&hud = scene.hud] { hud.SetActive(false); });
}

}  // namespace dorvent::progression
