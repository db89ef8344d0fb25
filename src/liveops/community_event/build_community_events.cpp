/*
 * Builds the community event's screens and objects in code and wires them to the components that
 * run them. BuildCommunityEvents is the entry: it makes the manager with its helpers, then the
 * badge, whose component is the hub that the popup, first-time screen, end panel and reward screen
 * are attached to. Each builder fills its component's handles and leaves its root object inactive,
 * so nothing of the event is seen until a handler switches it on. The order matters, because later
 * builders take the hub or the prize handler as arguments, and the event subscriptions come after
 * the parts they refer to.
 */
#include "liveops/community_event/build_community_events.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "engine/ui/scroll_bar.h"
#include "liveops/community_event/community_events_end_screen_handler.h"
#include "liveops/community_event/community_events_leaderboard.h"
#include "liveops/community_event/community_events_main_screen_handler.h"
#include "liveops/community_event/community_events_manager.h"
#include "liveops/community_event/community_events_player_handler.h"
#include "liveops/community_event/community_events_profile_generator.h"
#include "liveops/community_event/community_events_settings.h"
#include "liveops/community_event/community_events_win_screen_handler.h"
#include "liveops/profiles/profiles_settings.h"
#include "liveops/rewards/reward_handler.h"
#include "screens/win/continue_button.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"
#include "shop/knives/gifts/first_knife_unlock_change_manager.h"
#include "shop/offer/iap_prompt_offer_manager.h"

namespace dorvent::liveops {
namespace {

/// The event's own nicknames and countries, read on first use.
struct CommunityProfilesSettings : ProfilesSettings {
  static constexpr const char* kFile = "community_profiles.json";

  // Hands its own file name to the base class; being a separate type, it can be asked for through
  // Shared apart from any other ProfilesSettings.
  CommunityProfilesSettings() : ProfilesSettings(kFile) {}
};

// The base of the event's layers: the progress popup sits at this order, the first-time popup one
// above it and the reward screen two above, so they stack in that order if several are open.
constexpr int kPopupOrder = gameplay::order::kPopup;
/// The reward screen comes over any popup of the menu.
constexpr int kRewardOrder = gameplay::order::kPopup + 2;
// From one row to the next, not the height of a row: rows are 86 high, so 96 leaves a gap of 10
// between them.
constexpr float kRowPitch = 96;
const Vec2 kRowSize(820, 86);
/// Clear of the banner at the foot of the screen, with the join button under the board.
const Vec2 kPanelSize(960, 1464);
// Room for five rows of 96, which take 480, and 64 more, so a sixth row shows in part and hints
// that the list scrolls.
constexpr float kBoardHeight = 544;
constexpr float kBoardY = -230;
constexpr float kEndPanelY = -300;

std::array<Color, 3> RowColors(bool madeOver) {
  // Only the last colour follows the look. The item receives these by position, so their order has
  // to stay as it is.
  return {ui::kMist, kWhite, madeOver ? ui::kGold.WithAlpha(0.9f) : ui::kGreen.WithAlpha(0.85f)};
}

// Builds one row and hands its labels and pictures to the item controller. The texts start empty,
// since the controller is meant to fill them. The list and the pinned row both come from here, so
// a change of layout keeps the two alike.
CommunityEventsLeaderboardItemController& AddRow(Object& parent, std::string name, bool madeOver) {
  const auto row = ui::Box(parent, std::move(name), kWhite, 30).Sized(kRowSize);
  auto& item = row.Add<CommunityEventsLeaderboardItemController>();
  item.backgroundImage = row;
  item.colors = RowColors(madeOver);
  item.playerOrder = ui::Label(row, "Rank", "", 44)
                         .Plain(ui::kInk)
                         .Aligned(TextAlign::Left)
                         .Sized({100, 60})
                         .At(ui::kMiddleLeft, {80, 0});
  item.flagImage = ui::Picture(row, "Flag", {}, 60).At(ui::kMiddleLeft, {170, 0});
  item.playerName = ui::Label(row, "Nickname", "", 42)
                        .Plain(ui::kInk)
                        .Aligned(TextAlign::Left)
                        .Sized({380, 60})
                        .At(ui::kMiddleLeft, {420, 0});
  item.playerScore = ui::Label(row, "Score", "", 42)
                         .Plain(ui::kInk)
                         .Aligned(TextAlign::Right)
                         .Sized({200, 60})
                         .At(ui::kMiddleRight, {-120, 0});
  return item;
}

// Builds the scrolling list and the pinned copy of the player's row. The list sits inside the
// well, but the pinned row is a child of the panel, so it does not scroll with the others.
CommunityEventsLeaderboardManager& AddBoard(Object& panel, bool madeOver) {
  const auto well = ui::Box(panel, "Board", ui::kMist.WithAlpha(0.5f), 36)
                        .Centered({880, kBoardHeight})
                        .At({0, kBoardY});
  auto& board = well.Add<CommunityEventsLeaderboardManager>();
  const auto list = ui::RecycledColumn(well, "Rows", kRowPitch, ui::kInk);
  // Called by the list later, after this function has returned, so the look is captured by value;
  // a reference to the parameter would dangle by then.
  list->makeRow = [madeOver](Object& content) -> Object& {
    return AddRow(content, "Row", madeOver).object();
  };
  board.leaderboard = list;
  // Looked up under the list's object, so the list has to be built first.
  board.scrollbar = list.object().GetComponentInChildren<ui::ScrollBar>();
  // The captured reference is to the component on the well, not to a local, so it stays good after
  // this function returns. The board is also named as the owner of the subscription.
  list->view->onScrolled.Add(board, [&board](Vec2) { board.OnScrollLeaderBoard(); });
  // Pinned under the list while the player's own row is out of sight.
  auto& pinned = AddRow(panel, "PinnedPlayer", madeOver);
  // Worked out from the board's place: -230 - 272 - 56 = -558. The well ends at -502 and half a
  // row is 43, which leaves 13 between the well and the pinned row. Change the board's height or
  // place and this follows.
  ui::RectOf(pinned.object()).SetAnchoredPosition({0, kBoardY - kBoardHeight / 2 - 56});
  board.userItemController = pinned;
  return board;
}

// Builds the main popup from top to bottom: timer, goal, progress, prize, leaderboard and join
// button. The close button calls the main handler, while the join button calls the popup itself.
// The places are fixed offsets in the panel, so making one part taller means moving its
// neighbours.
CommunityEventsProgressPopup& AddPopup(CommunityEventsMainScreenHandler& main, bool madeOver,
                                       const ui::Theme& theme) {
  const auto canvas = ui::ScreenCanvas("CommunityEventPopup", kPopupOrder, theme);
  auto& popup = canvas.Add<CommunityEventsProgressPopup>();
  popup.myCanvas = canvas.object();
  ui::Dimmer(canvas);
  const auto panel = ui::Panel(canvas, "CommunityEventPanel").Centered(kPanelSize).At({0, 18});
  ui::Title(panel, Localized("community.title"), madeOver ? ui::kViolet : ui::kBlue);
  ui::CloseButton(panel, "CloseCommunityEvent").OnClick(main, [&main] { main.HideEventPopup(); });
  ui::Picture(panel, "Globe", "🌍", 150).At({0, 542}).Bobbing(8);

  // Shares its place with the Halfway chip below, which starts hidden. If both were active they
  // would lie on top of each other.
  const auto timer = ui::Row(panel, "Timer", 14).Centered({700, 80}).At({0, 422});
  popup.timerObject = timer.object();
  ui::Picture(timer, "Clock", "⏰", 60);
  popup.timeText = ui::Label(timer, "Time", "00:00:00", 56).Plain(ui::kInk).Sized({300, 70});
  popup.halfwayVictoryObject =
      ui::Chip(panel, "Halfway", Localized("community.halfway"), ui::kOrange)
          .At({0, 422})
          .Hidden()
          .object();

  ui::Paragraph(panel, "Goal", Localized("community.goal"), 42).Sized({820, 110}).At({0, 337});
  const auto bar =
      ui::Bar(panel, "Progress", madeOver ? ui::kViolet : ui::kGreen).Sized({760, 56}).At({0, 252});
  popup.progressSlider = bar;
  // The count is aligned right and the target left, so the two labels meet in the middle and read
  // as one: "12" and "/50" look like "12/50". The slash belongs to the target's text.
  const auto numbers = ui::Row(panel, "Numbers", 4).Centered({760, 64}).At({0, 192});
  popup.progressText = ui::Label(numbers, "Done", "0", 44)
                           .Plain(ui::kInk)
                           .Sized({300, 60})
                           .Aligned(TextAlign::Right);
  popup.maxProgressText = ui::Label(numbers, "Target", "/0", 44)
                              .Plain(ui::kSlate)
                              .Sized({300, 60})
                              .Aligned(TextAlign::Left);

  const auto prize = ui::Row(panel, "Prize", 16).Centered({760, 90}).At({0, 112});
  ui::Label(prize, "PrizeCaption", Localized("community.prize"), 44)
      .Plain(ui::kInk)
      .Sized({300, 80});
  popup.coinAmountText = ui::Label(prize, "Coins", "", 60).Colored(ui::kGold).Sized({260, 80});
  ui::Picture(prize, "Knife", "🗡️", 80);

  popup.leaderboardManager = AddBoard(panel, madeOver);
  popup.joinButton =
      ui::TextButton(panel, "JoinCommunityEvent", Localized("community.join"), ui::kGreen)
          .At(ui::kBottom, {0, 40})
          .OnClick(popup, &CommunityEventsProgressPopup::OnClick_JoinButton)
          .object();
  // Switched off last, when the whole tree exists and the popup's handles are filled.
  canvas.object().SetActive(false);
  return popup;
}

// Returns the bare object because this screen has no component of its own: its one button reports
// to the main handler, which receives this handle to switch the screen on and off.
Handle<Object> AddFirstTimePopup(CommunityEventsMainScreenHandler& main, bool madeOver,
                                 const ui::Theme& theme) {
  const auto canvas = ui::ScreenCanvas("CommunityEventFirstTime", kPopupOrder + 1, theme);
  ui::Dimmer(canvas);
  const auto panel = ui::Panel(canvas, "FirstTimePanel").Centered({900, 1000});
  ui::Title(panel, Localized("community.first_title"), madeOver ? ui::kViolet : ui::kBlue);
  ui::Rays(panel, 900, ui::kGold.WithAlpha(0.3f)).At({0, 170});
  const auto flags = ui::Row(panel, "Flags", 10).Centered({760, 120}).At({0, 190});
  // Two-letter country codes, turned into flags one by one. The six at 100 wide with five gaps of
  // 10 take 650, inside the row's 760; a seventh would take exactly 760.
  for (const char* code : {"JP", "BR", "DE", "IN", "US", "NG"}) {
    ui::Picture(flags, "Flag", FlagOfCode(code), 100);
  }
  ui::Paragraph(panel, "Intro", Localized("community.first_text"), 46)
      .Sized({780, 260})
      .At({0, -60});
  ui::TextButton(panel, "ContinueCommunityIntro", Localized("common.continue"))
      .At(ui::kBottom, {0, 90})
      .OnClick(main, &CommunityEventsMainScreenHandler::OnClick_FirstTimeContinue);
  canvas.object().SetActive(false);
  return canvas.object();
}

// Unlike the popups, this gets no canvas of its own: it hangs under the offers node of the win
// screen that belongs to the look, so that screen has to exist, with its offers node and Continue
// button set, before this runs.
CommunityEventsEndScreenHandler& AddEndPanel(bool madeOver) {
  screens::WinScreen& screen = screens::WinScreen::OfLook(madeOver);
  const auto root =
      ui::Node(*screen.offers, "CommunityEvent").Centered({900, 560}).At({0, kEndPanelY});
  auto& panel = root.Add<CommunityEventsEndScreenHandler>();
  panel.generalParent = root.object();
  const auto plate = ui::Box(root, "Plate", ui::kInk.WithAlpha(0.55f), 44).Stretched();
  const auto group = ui::Node(plate, "Progress").Stretched();
  // The same node serves as the group to switch and as the rectangle, so moving or scaling one
  // moves the other.
  panel.progressGroup = group.object();
  panel.userProgressRect = group.object();
  ui::Label(group, "Caption", Localized("community.title"), 50).Sized({800, 70}).At({0, 210});
  // Beside the count of cuts rather than over its digits.
  panel.foodObjectLocation = ui::Node(group, "From").At({-150, -170}).object();
  const auto bar =
      ui::Bar(group, "Bar", madeOver ? ui::kViolet : ui::kGreen).Sized({760, 60}).At({0, -40});
  // The plate behind is dark, so the track is a faint white here, and the labels of this panel are
  // not set to ink as those in the popup are.
  bar.track->color = kWhite.WithAlpha(0.35f);
  panel.progressSlider = bar;
  // A child of the bar, so it goes along when the bar is moved; From is placed in the group and
  // has to be moved by hand.
  panel.foodObjectGoLocation = ui::Node(bar, "To").object();
  const auto numbers = ui::Row(group, "Numbers", 4).Centered({760, 64}).At({0, 40});
  panel.progressText =
      ui::Label(numbers, "Done", "0", 44).Sized({300, 60}).Aligned(TextAlign::Right);
  panel.progressMaxText =
      ui::Label(numbers, "Target", "/0", 44).Sized({300, 60}).Aligned(TextAlign::Left);
  panel.userCurrentCut = ui::Label(group, "Cuts", "+0", 72).Colored(ui::kGold).At({0, -170});
  panel.userOrderInfoText =
      ui::Label(group, "Rank", "", 44).Colored(ui::kGold).Sized({800, 60}).At({0, 140});
  panel.levelItemSprites = {"🍎", "🍉", "🍍", "🥥", "🍊", "🍋"};
  // The win screen's own button, kept beside the event's continue button below, so that the
  // handler can reach both.
  panel.mainGameContinueButton = screen.continueButton->object();
  // The classic look's own: it goes on with the win screen's chain as the main one would.
  panel.continueButton =
      ui::TextButton(root, "ContinueCommunityEvent", Localized("common.continue"))
          .At(ui::kBottom, {0, -100})
          .OnClick(panel,
                   [button = screen.continueButton] {
                     // The button is captured as a handle and tested at the click, so a press
                     // after the win screen's button is gone does nothing.
                     if (button) button->OnClick();
                   })
          .Hidden()
          .object();
  root.object().SetActive(false);
  return panel;
}

// Puts two panels, one for success and one for failure, on a single canvas under one handler. Both
// are built by the same lambda, so their buttons share callbacks, and the handler picks between
// them through parentObject and parentObjectFail. Neither panel is hidden here; only the canvas
// is.
CommunityEventsWinScreenHandler& AddRewardScreen(bool madeOver, const ui::Theme& theme,
                                                 CommunityEventsPrizeHandler& prizes) {
  const auto canvas = ui::ScreenCanvas("CommunityEventReward", kRewardOrder, theme);
  auto& screen = canvas.Add<CommunityEventsWinScreenHandler>();
  screen.myCanvas = canvas.object();
  screen.prizeHandler = prizes;
  ui::Dimmer(canvas, 0.82f);
  // Captures by reference, which is fine because it runs only in the two calls below, while the
  // locals it uses are still alive. The click callbacks are bound to the screen component, not to
  // those locals.
  const auto addVariant = [&](std::string name, bool success) {
    const auto panel = ui::Panel(canvas, std::move(name)).Centered({900, 1200});
    ui::Title(panel,
              success ? Localized("community.success_title") : Localized("community.fail_title"),
              success ? ui::kGold : (madeOver ? ui::kViolet : ui::kBlue));
    ui::Rays(panel, 900, (success ? ui::kGold : kWhite).WithAlpha(0.3f)).At({0, 170});
    const auto amount = ui::Label(panel, "Coins", "", 110).Colored(ui::kGold).At({0, -150});
    const auto video = ui::VideoButton(panel, "ClaimCommunityReward", "")
                           .At(ui::kBottom, {0, 200})
                           .OnClick(screen, &CommunityEventsWinScreenHandler::ShowRewardedVideo);
    const auto noThanks =
        ui::LinkButton(panel, success ? "NoThanksCommunityReward" : "NoThanksCommunityFail", "")
            .At(ui::kBottom, {0, 60})
            .OnClick(screen, &CommunityEventsWinScreenHandler::OnClick_NoThanks);
    return std::tuple{panel, amount, video, noThanks};
  };
  const auto [won, wonAmount, wonVideo, wonNoThanks] = addVariant("CommunitySuccess", true);
  const auto [lost, lostAmount, lostVideo, lostNoThanks] = addVariant("CommunityFailure", false);
  screen.parentObject = won.object();
  screen.parentObjectFail = lost.object();
  screen.coinAmountText = wonAmount;
  screen.coinAmountFailedText = lostAmount;
  // One text for both claim buttons: the one in sight says it.
  screen.claimButtonText = wonVideo.label;
  // The handler is given just the success label, so the other label asks for that text whenever
  // its words are read. The lambda holds a copy of the handle, because wonVideo is a local, and
  // gives an empty text if the label is gone.
  lostVideo.label->words =
      ui::Words([label = wonVideo.label] { return label ? label->text() : ""; });
  screen.noThanksText = wonNoThanks.object();
  screen.noThanksFailText = lostNoThanks.object();
  screen.noThanksLabel = wonNoThanks.label;
  screen.noThanksFailLabel = lostNoThanks.label;
  screen.prizeImage = ui::Picture(won, "PrizeKnife", {}, 300).At({0, 150}).Pulsing(0.04f);
  ui::Picture(lost, "Globe", "🌍", 260).At({0, 150});
  // Lies at the same place as the CommunityWon paragraph below, one for players who joined and one
  // for those who did not. Neither starts hidden, so the handler has to leave just one of them
  // active.
  screen.successObject = ui::Paragraph(won, "Together", Localized("community.success_joined"), 44)
                             .Sized({780, 100})
                             .At({0, -40})
                             .object();
  screen.communityWonObject =
      ui::Paragraph(won, "CommunityWon", Localized("community.success_unjoined"), 44)
          .Sized({780, 100})
          .At({0, -40})
          .object();
  const auto confetti = ui::ConfettiRain(canvas);
  // Otherwise switching the canvas on would start the confetti by itself, for a failure as well.
  // Now it waits for the handler to play it through winConfetti.
  confetti->playsOnEnable = false;
  screen.winConfetti = confetti;
  canvas.object().SetActive(false);
  return screen;
}

// Builds the badge and puts the event's main handler on it. That handler is the hub to which
// BuildCommunityEvents attaches the other screens, so this runs before their builders. The badge
// starts inactive.
CommunityEventsMainScreenHandler& AddBadge(GameScene& scene) {
  const auto badge = ui::Badge(scene.rightBadges, "CommunityEventButton", "🌍", "00:00:00");
  auto& main = badge.Add<CommunityEventsMainScreenHandler>();
  main.badgeTransform = badge.object();
  main.badgeButton = *badge;
  main.badgeBackground = badge.face;
  main.badgeTop = ui::Box(badge, "Top", kWhite, 42).Spanning({0, 0.72f}, {1, 1}).Faded(0.35f);
  main.timeText = badge.label;
  const auto bar = ui::Bar(badge, "Share", ui::kGold).Sized({150, 26}).At(ui::kBottom, {0, -24});
  main.progressSlider = bar;
  main.progressText = ui::Label(badge, "Percent", "", 30).At(ui::kTop, {0, 14});
  badge.OnClick(main, &CommunityEventsMainScreenHandler::OnClick_Badge);
  badge.object().SetActive(false);
  return main;
}

}  // namespace

void BuildCommunityEvents(GameScene& scene) {
  // With the feature off nothing is built and nothing is subscribed, so other code must not count
  // on finding the manager in the scene.
  if (!CommunityEventsManager::IsFeatureActive()) return;
  // Read once and passed to the builders, so that one build cannot mix the two looks.
  const bool madeOver = core::IsUIMakeoverActive();
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  ProfilesSettings& profiles = Shared<CommunityProfilesSettings>();

  auto& manager = scene.AddManager<CommunityEventsManager>("CommunityEventsManager");
  // A pointer into the shared asset, not a copy: the asset must outlive the manager, and a change
  // to it is seen by the manager. The generator's pools below are held in the same way.
  manager.settings = &Shared<CommunityEventsSettingsAsset>().settings;
  auto& players = manager.object().Add<CommunityEventsPlayerHandler>();
  manager.playerHandler = players;
  auto& generator = manager.object().Add<CommunityEventsProfileGenerator>();
  generator.namesPool = &profiles.nicknames;
  generator.dataStorage = &profiles.countries;
  auto& prizes = manager.object().Add<CommunityEventsPrizeHandler>();
  prizes.rewardHandler = Require<RewardHandler>();
  // Reads through the settings pointer, so it has to come after the line that sets it.
  prizes.skinRewards = manager.settings->skinRewards;

  CommunityEventsMainScreenHandler& main = AddBadge(scene);
  main.progressPopup = AddPopup(main, madeOver, theme);
  main.firstTimePopup = AddFirstTimePopup(main, madeOver, theme);
  main.endScreenHandler = AddEndPanel(madeOver);
  // Needs the prize handler, which is why the manager's components are made before any screen. It
  // also has to be set before OnClaimReward is subscribed to through it below.
  main.winScreenHandler = AddRewardScreen(madeOver, theme, prizes);
  manager.mainScreenHandler = main;

  main.onEventTimerFinish.OnRaiseEmpty.Add(manager, &CommunityEventsManager::OnEventTimeFinish);
  main.onCooldownFinish.OnRaiseEmpty.Add(manager, &CommunityEventsManager::OnCooldownFinish);
  main.winScreenHandler->OnClaimReward.OnRaiseEmpty.Add(manager,
                                                        &CommunityEventsManager::OnRewardsGet);

  auto& step = manager.object().Add<EndScreenFeatureCommunityEvents>();
  step.communityEventsManager = manager;
  // Adds the event's step at the end of the win screen's list, behind the features registered
  // before it; building in another order would change its position.
  Require<screens::EndScreenManager>().features.push_back(step);

  // The purchase offer waits for the player to have seen the event's popup.
  if (const auto offer = Find<shop::IAPPromptOfferManager>(Inactive::Include)) {
    main.OnEventPopupClose.OnRaiseEmpty.Add(
        *offer, &shop::IAPPromptOfferManager::OnExitCommunityEventsPopup);
  }
  // Only in the scene while the gift of the first knife is switched on.
  if (const auto firstKnife = Find<shop::FirstKnifeUnlockChangeManager>(Inactive::Include)) {
    firstKnife->onScreenHidden.Add(manager,
                                   &CommunityEventsManager::OnExitFirstKnifeUnlockProgressScreen);
  }
  // Connected last, when the manager's screens and helpers are in place, because Setup may run as
  // soon as a level is generated.
  core::Listen(Events().OnLevelGenerated, manager, &CommunityEventsManager::Setup);
  core::Listen(Events().OnLevelStart, manager, &CommunityEventsManager::OnGameStarted);
}

}  // namespace dorvent::liveops
