/*
 * Follows the piggybank from the wins that fill its bar to the bonus level that spends them. A win
 * goes through GameComplete and then OnShow on the step of each look's panel; the panel in use
 * plays the bar, the other finishes at once. Play marks the bought level in the stored values, and
 * a later controller picks it up in OnLevelLoad, so whatever must survive between levels lives in
 * those values and not in a controller. The tests therefore set the values first, and often use
 * one controller to buy and a second one to play.
 */
#include "bonus/piggybank/piggybank_controller.h"

#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "core/localization/localized.h"
#include "corvane/stand_in.h"
#include "engine/scene/shared.h"
#include "engine/ui/kit.h"
#include "liveops/giftbox/giftbox_controller.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

using corvane::VideoOutcome;

class PiggybankTest : public test::EngineTest {
 protected:
  PiggybankTest() {
    // The configuration is a shared object, so the intervals and lists that one test sets are put
    // back to their defaults before another.
    Config() = {};
    Shared<core::RemoteConfiguration>().S3Config.IsPiggyBankEnabled = true;
    Values().piggybankCount.SetMyValue(0);
    Values().piggybankMultiplier.SetMyValue(1);
    Values().piggybankLevelMultiplier.SetMyValue(1);
    Values().isPiggybankLevel.SetMyValue(false);
    Values().isGiftboxAvailable.SetMyValue(false);
    Values().bonusLevelActive.SetMyValue(false);
  }

  static core::PiggybankConfig& Config() {
    return Shared<core::RemoteConfiguration>().PiggybankConfig;
  }

  /// A controller with a bare panel for each look, whose steps are not yet shown.
  PiggybankController& Start() {
    auto& controller = NewObject("Piggybank").Add<PiggybankController>();
    controller.panel = AddPanel(controller, false);
    controller.uiMakeoverPanel = AddPanel(controller, true);
    controller.markerPrefab = {"Marker", [](Object& root) {
                                 const auto marker = ui::Widget(root).Sized(Vec2(50));
                                 ui::Node(marker, "Icon");
                                 const auto label = ui::Node(marker, "Label").Hidden();
                                 ui::Box(label, "Plate");
                                 ui::Label(label, "Text", "");
                               }};
    for (const char* pile : {"One", "Two", "Three", "Sack"}) {
      controller.coinIcons.push_back({pile, [](Object&) {}});
    }
    controller.notificationColors = {ui::kBlue, ui::kGreen, ui::kOrange, ui::kRed};
    // Counts how often the bar reports itself full, which tells a bar that has just filled from
    // one that was full already.
    controller.OnBarFull.Add(controller, [this] { ++barsFilled; });
    RunFrames(2);
    return controller;
  }

  static PiggybankPanel& AddPanel(PiggybankController& controller, bool madeOver) {
    Object& canvas = ui::ScreenCanvas(madeOver ? "MadeOver" : "Classic");
    auto& panel = canvas.Add<PiggybankPanel>();
    panel.isUIMakeoverVersion = madeOver;
    panel.canvas = canvas.GetComponent<ui::Canvas>();
    panel.content = ui::Node(canvas, "Content");
    const auto area = ui::Node(*panel.content, "Area").Centered({800, 300}).At({0, 40});
    panel.progressDisplayArea = area.rect();
    const auto bar = ui::Bar(area, "Bar");
    panel.slider = *bar;
    panel.sliderHandle = ui::Node(bar, "Markers").Stretched().rect();
    panel.coinDisplayIcon = ui::Node(area, "Coin");
    const auto badge = ui::Node(area, "Badge");
    ui::Box(badge, "Plate");
    panel.multiplierText = ui::Label(badge, "Text", "");
    panel.multiplierBadge = badge;
    panel.playButton = ui::TextButton(*panel.content, "Play", "Play");
    panel.hintText = ui::Label(area, "Hint", "");
    // The step needs both the controller and its own panel, and the panel points back to the step,
    // so the links are set in both directions before the first frame.
    auto& step = canvas.Add<EndScreenFeaturePiggybank>();
    step.controller = controller;
    step.panel = panel;
    panel.endScreenFeature = step;
    return panel;
  }

  /// A won level's step in the look that is on, played out.
  void ShowWin(PiggybankController& controller) {
    // GameComplete comes first, because a step whose controller has no completed game finishes at
    // once in OnShow. Both steps are shown, as it is up to them which look plays, and 8 seconds
    // let the animation run out.
    controller.GameComplete();
    controller.panel->endScreenFeature->OnShow();
    controller.uiMakeoverPanel->endScreenFeature->OnShow();
    RunSeconds(8);
  }

  static void SetLook(bool madeOver) {
    Shared<core::RemoteConfiguration>().S6Config.IsUIMakeoverEnabled = madeOver;
  }

  static void SetVideos(VideoOutcome outcome) {
    Shared<corvane::StandIn>().adverts.videoOutcome = outcome;
  }

  int barsFilled = 0;
};

struct Win {
  int countBefore;
  int countAfter;
  int segments;
  int multiplier;
  const char* label;  ///< Empty where the multiplier is hidden.
  bool offered;
  bool filled;
};

TEST_F(PiggybankTest, EachWinPutsOneInTheBarUntilItsTopAndItsSegmentSetsTheMultiplier) {
  // The bar is as long as the new count rounded up to a multiple of 3, and at most 12: a count of
  // 5 gives 6 segments, and 20 gives 12. The multiplier follows the last full group of three, so 5
  // still has 1 and 6 has 2. The button is offered from 3 on. A count at or above 12 no longer
  // rises, and 20 is not cut back to 12 either, so neither of those two reports a newly filled
  // bar.
  const Win wins[] = {
      {0, 1, 3, 1, "", false, false},      {2, 3, 3, 1, "", true, true},
      {4, 5, 6, 1, "", true, false},       {5, 6, 6, 2, "x2", true, true},
      {8, 9, 9, 3, "x3", true, true},      {11, 12, 12, 4, "max", true, true},
      {12, 12, 12, 4, "max", true, false}, {20, 20, 12, 4, "max", true, false},
  };
  SetVideos(VideoOutcome::Completes);
  for (const Win& win : wins) {
    SCOPED_TRACE(win.countBefore);
    barsFilled = 0;
    Values().piggybankCount.SetMyValue(win.countBefore);
    PiggybankController& controller = Start();
    ShowWin(controller);
    PiggybankPanel& panel = controller.CurrentPanel();
    EXPECT_EQ(Values().piggybankCount.Value, win.countAfter);
    EXPECT_EQ(controller.sliderSegmentCount(), win.segments);
    EXPECT_EQ(Values().piggybankMultiplier.Value, win.multiplier);
    EXPECT_EQ(panel.multiplierBadge->active(), *win.label != '\0');
    if (*win.label) EXPECT_EQ(panel.multiplierText->text(), win.label);
    // The button is shown and hidden by its scale, so its active state would not tell whether it
    // is offered.
    EXPECT_EQ(panel.playButton->localScale().x > 0.5f, win.offered);
    // The hint never asks for more wins beside a button that plays the level.
    EXPECT_EQ(panel.hintText->text(),
              LocalizedString(win.offered ? "piggybank.ready" : "piggybank.hint"));
    EXPECT_EQ(barsFilled, win.filled ? 1 : 0);
    // The count is capped at the segments before dividing: 5 of 6 gives about 0.83, while 20 of 12
    // gives 1 and not more.
    EXPECT_FLOAT_EQ(panel.slider->value(),
                    static_cast<float>(std::min(win.countAfter, win.segments)) /
                        static_cast<float>(win.segments));
    // One marker stands for each group of three segments, so a bar of 12 has four.
    EXPECT_EQ(std::ssize(panel.sliderHandle->object().children()), win.segments / 3);
    controller.object().Destroy();
    panel.object().Destroy();
    controller.panel->object().Destroy();
    RunFrames(1);
  }
}

TEST_F(PiggybankTest, WithoutAVideoTheBarStandsInTheMiddleAndNoButtonComes) {
  SetVideos(VideoOutcome::Unavailable);
  // The win makes this 5, which holds one full group of three and would bring the button if a
  // video were there. Without one the hint for more wins stays.
  Values().piggybankCount.SetMyValue(4);
  PiggybankController& controller = Start();
  ShowWin(controller);
  PiggybankPanel& panel = controller.CurrentPanel();
  EXPECT_EQ(Values().piggybankCount.Value, 5);
  EXPECT_EQ(panel.playButton->localScale().x, 0);
  EXPECT_EQ(panel.hintText->text(), LocalizedString("piggybank.hint"));
  // The area was laid out at a height of 40; with no button to make room for, it moves to the
  // centred offset.
  EXPECT_EQ(panel.progressDisplayArea->anchoredPosition(),
            Vec2(0, controller.progressAreaCenteredOffset));
}

TEST_F(PiggybankTest, InEachLookOnlyItsOwnPanelShowsAndTheBarRisesOnce) {
  for (const bool madeOver : {false, true}) {
    SCOPED_TRACE(madeOver);
    SetLook(madeOver);
    Values().piggybankCount.SetMyValue(0);
    PiggybankController& controller = Start();
    ShowWin(controller);
    EXPECT_EQ(Values().piggybankCount.Value, 1);
    PiggybankPanel& shown = madeOver ? *controller.uiMakeoverPanel : *controller.panel;
    PiggybankPanel& other = madeOver ? *controller.panel : *controller.uiMakeoverPanel;
    EXPECT_TRUE(shown.canvas->enabled());
    EXPECT_FALSE(shown.endScreenFeature->Completed());
    EXPECT_FALSE(other.canvas->enabled());
    // The step of the unused look must count as completed straight away, or whoever waits for the
    // steps would wait for a panel that is never shown.
    EXPECT_TRUE(other.endScreenFeature->Completed());
    // A finger that keeps pressing continue must not hold the panel up.
    for (int click = 0; click < 8; ++click) {
      shown.endScreenFeature->OnContinue();
      RunSeconds(0.25);
    }
    EXPECT_TRUE(shown.endScreenFeature->Completed());
    controller.object().Destroy();
    shown.object().Destroy();
    other.object().Destroy();
    RunFrames(1);
  }
  // The look is part of the shared configuration and is not reset by the fixture, so it is put
  // back here by hand.
  SetLook(false);
}

TEST_F(PiggybankTest, RemoteValuesOutOfReachAreTamed) {
  struct Case {
    const char* name;
    int interval;
    std::vector<int> multipliers;
    int count;
    int segment;
    int multiplier;
  };
  // The segment is the count divided by the interval, less one. With an interval of 0 taken as 1,
  // a count of 2 gives segment 1 and the second multiplier, 2. With 3, a count of 12 gives segment
  // 3, which is past a list of two and so uses its last value. An empty list gives 1.
  const Case cases[] = {
      {"an interval of 0 counts as 1", 0, {1, 2, 3, 4}, 2, 1, 2},
      {"so does a negative one", -3, {1, 2, 3, 4}, 1, 0, 1},
      {"beyond the list, its last", 3, {1, 2}, 12, 3, 2},
      {"no list at all is 1", 3, {}, 9, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config().MultiplierInterval = c.interval;
    Config().MultiplierValues = c.multipliers;
    // Both functions are static and read the shared configuration at the time of the call, so the
    // case needs no controller.
    EXPECT_EQ(PiggybankController::SegmentIndex(c.count), c.segment);
    EXPECT_EQ(PiggybankController::MultiplierAt(c.segment), c.multiplier);
  }

  // A bar with shorter lists than segments is still laid out, with the last of each.
  Config().MultiplierInterval = 1;
  Config().MultiplierValues = {1, 5};
  // The win takes 6 to 7, far past a list of two values, so the last value, 5, is the multiplier
  // and its badge reads max.
  Values().piggybankCount.SetMyValue(6);
  SetVideos(VideoOutcome::Completes);
  PiggybankController& controller = Start();
  ShowWin(controller);
  EXPECT_EQ(Values().piggybankCount.Value, 7);
  EXPECT_EQ(Values().piggybankMultiplier.Value, 5);
  EXPECT_EQ(controller.CurrentPanel().multiplierText->text(), "max");
}

TEST_F(PiggybankTest, ItsLevelKeepsWhatTheLastFullSegmentLeftAndPaysTheBoughtMultiplier) {
  struct Case {
    int count;
    int multiplier;
    int left;
  };
  // What stays is the remainder by the interval of 3: 7 and 10 leave 1, 12 and 3 leave nothing.
  // The multiplier is the one those full groups had earned, such as 2 for the two groups in 7.
  for (const Case& c : {Case{7, 2, 1}, Case{12, 4, 0}, Case{3, 1, 0}, Case{10, 3, 1}}) {
    SCOPED_TRACE(c.count);
    Values().piggybankCount.SetMyValue(c.count);
    Values().piggybankMultiplier.SetMyValue(c.multiplier);
    PiggybankController& bought = Start();
    bought.Play(true);
    EXPECT_TRUE(Values().isPiggybankLevel.Value);
    bought.object().Destroy();
    RunFrames(1);

    // The controller that sold the level is gone, so this one knows of the purchase from the
    // stored values alone.
    PiggybankController& level = Start();
    int loads = 0;
    level.OnPiggybankLevelLoad.Add(level, [&loads] { ++loads; });
    level.OnLevelLoad();
    // A second load must change nothing. The first has already set piggybankMultiplier back to 1,
    // and copying it again would replace the bought multiplier with that 1.
    level.OnLevelLoad();
    EXPECT_TRUE(level.IsLevelLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Values().piggybankCount.Value, c.left);
    EXPECT_EQ(Values().piggybankMultiplier.Value, 1);
    EXPECT_EQ(Values().piggybankLevelMultiplier.Value, c.multiplier);
    EXPECT_TRUE(Values().isPiggybankLevel.Value) << "kept until the level starts";
    level.OnLevelStart();
    EXPECT_FALSE(Values().isPiggybankLevel.Value);

    // Its own win shows no bar, and leaves the count alone.
    level.GameComplete();
    // The win of the piggybank's own level is not taken as a completed game, and that is what
    // makes the step below finish without touching the count.
    EXPECT_FALSE(level.gameComplete());
    level.panel->endScreenFeature->OnShow();
    EXPECT_TRUE(level.panel->endScreenFeature->Completed());
    EXPECT_EQ(Values().piggybankCount.Value, c.left);
    level.object().Destroy();
    RunFrames(1);
  }
}

TEST_F(PiggybankTest, ANormalLevelOrTheBonusWorldLeavesTheBoughtLevelWaiting) {
  PiggybankController& normal = Start();
  normal.OnLevelLoad();
  EXPECT_FALSE(normal.IsLevelLoaded());

  Values().piggybankCount.SetMyValue(4);
  Values().isPiggybankLevel.SetMyValue(true);
  Values().bonusLevelActive.SetMyValue(true);
  // The same controller can be asked again because the first call found no bought level and left
  // it unloaded. Now a level is bought, but the bonus world is active, so flag and count must both
  // stay for a later load.
  normal.OnLevelLoad();
  EXPECT_FALSE(normal.IsLevelLoaded());
  EXPECT_TRUE(Values().isPiggybankLevel.Value);
  EXPECT_EQ(Values().piggybankCount.Value, 4);
}

TEST_F(PiggybankTest, AWaitingGiftIsCarriedOverItsLevelAndLostWithAFailedVideo) {
  auto& gifts = NewObject("Gifts").Add<liveops::GiftboxController>();
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    PiggybankController& offered = Start();
    bool settled = false;
    // The result is settled before the callback is attached, since no frame runs between this call
    // and the check.
    offered.SetGiftbox(true).Then([&settled] { settled = true; });
    EXPECT_TRUE(settled);
    EXPECT_TRUE(Values().isGiftboxAvailable.Value);
    // A watched video keeps the gift and marks the level as bought; a failed one clears the gift
    // and buys nothing.
    offered.Play(watched);
    EXPECT_EQ(Values().isGiftboxAvailable.Value, watched);
    EXPECT_EQ(Values().isPiggybankLevel.Value, watched);
    offered.object().Destroy();
    RunFrames(1);

    // The gift controller lives through both passes, so the gift handed over in the first would
    // otherwise still be pending in the second.
    gifts.hasPendingGift = false;
    PiggybankController& next = Start();
    next.OnLevelLoad();
    EXPECT_EQ(next.IsLevelLoaded(), watched);
    // Winning the bought level passes the carried gift on to the gift controller and clears the
    // stored flag, so the same gift cannot be handed over twice. Without a watched video there is
    // nothing left to pass on.
    next.GameComplete();
    EXPECT_EQ(gifts.HasPendingGift(), watched);
    EXPECT_FALSE(Values().isGiftboxAvailable.Value);
    next.object().Destroy();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace dorvent::bonus
