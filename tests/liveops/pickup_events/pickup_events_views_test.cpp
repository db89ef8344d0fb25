/*
 * Checks the text and drawing of the pickup event widgets. The menu screen's countdown is tested
 * both as a plain conversion and while frames run; the progress bar is tested on a hand-built fill
 * and label, drawn directly and then animated. The bar takes its full width from the fill at the
 * first draw, so the fill is sized before any progress is set.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "engine/ui/kit.h"
#include "liveops/pickup_events/pickup_events_main_menu_screen.h"
#include "liveops/pickup_events/pickup_events_progress_view.h"
#include "liveops/pickup_events/pickup_events_settings_model.h"
#include "support/engine_test.h"

namespace dorvent::liveops {
namespace {

class PickupEventsViews : public test::EngineTest {};

TEST_F(PickupEventsViews, TheCountdownIsInWholeSecondsAndNeverBelowZero) {
  // 3725 is 3600 + 2 * 60 + 5. Hours do not roll over into days, so 86400 reads 24h.
  const struct {
    int seconds;
    std::string text;
  } cases[] = {
      {0, "0h 0m 0s"},
      {3725, "1h 2m 5s"},
      // Single precision read these as 1h 0m 0s and 10h 25m 0s.
      {3660, "1h 1m 0s"},
      {626 * 60, "10h 26m 0s"},
      {86399, "23h 59m 59s"},
      {86400, "24h 0m 0s"},
      {-1, "0h 0m 0s"},
      {-7200, "0h 0m 0s"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(PickupEventsMainMenuScreen::CountdownText(seconds), text) << seconds;
  }
}

TEST_F(PickupEventsViews, TheWidgetCountsDownByGameTimeRoundingUp) {
  Object& root = ui::ScreenCanvas("Canvas");
  auto& screen = root.Add<PickupEventsMainMenuScreen>();
  screen.timerText = ui::Label(root, "Timer", "");
  screen.SetTime(3661);
  EXPECT_EQ(screen.timerText->text(), "1h 1m 1s");
  // 3660.5 seconds are left, and rounding up keeps the text at 3661.
  RunSeconds(0.5f);
  EXPECT_EQ(screen.timerText->text(), "1h 1m 1s");
  // 1.1 seconds in all leave 3659.9, which rounds up to 3660.
  RunSeconds(0.6f);
  EXPECT_EQ(screen.timerText->text(), "1h 1m 0s");
}

/// A bar whose fill was laid out 400 wide.
class ProgressBar : public PickupEventsViews {
 protected:
  ProgressBar() {
    Object& root = ui::ScreenCanvas("Canvas");
    view = root.Add<PickupEventsProgressView>();
    view->settings = &settings;
    // Both numbers matter: shares are drawn out of 400, and a fill narrower than the height of 30
    // is hidden.
    view->progressFillImage = ui::Box(root, "Fill").Sized({400, 30}).rect();
    view->progressText = ui::Label(root, "Count", "");
  }

  float FillWidth() const { return view->progressFillImage->size().x; }
  std::string Count() const { return view->progressText->text(); }

  PickupEventsSettingsModel settings;
  Handle<PickupEventsProgressView> view;
};

TEST_F(ProgressBar, DrawsTheShareOfTheFullWidthMeasuredOnce) {
  view->SetProgress(3, 10);
  EXPECT_FLOAT_EQ(FillWidth(), 120);
  EXPECT_EQ(Count(), "3/10");
  // Measured once: a narrower fill is not taken for the full width.
  view->SetProgress(5, 10);
  // Half of 400; had the last drawn width of 120 been taken as full, this would be 60.
  EXPECT_FLOAT_EQ(FillWidth(), 200);
  view->SetProgress(0, 3);
  EXPECT_FLOAT_EQ(FillWidth(), 0);
  view->SetProgress(3, 3);
  EXPECT_FLOAT_EQ(FillWidth(), 400);
  EXPECT_EQ(Count(), "3/3");
}

TEST_F(ProgressBar, DrawsNoFillNarrowerThanItIsTall) {
  Object& fill = view->progressFillImage->object();
  // 1 of 20 would be 20 wide, under the height of 30, and is hidden; 1 of 10 is 40 wide and shows.
  for (const auto& [count, required, shown] :
       {std::tuple{0, 3, false}, {1, 20, false}, {1, 10, true}, {3, 3, true}}) {
    view->SetProgress(count, required);
    EXPECT_EQ(fill.activeSelf(), shown) << count << " of " << required;
  }
}

TEST_F(ProgressBar, AnimatesFromWhereItWasDrawnToTheCount) {
  settings.progressDuration = 0.3f;
  // Gives the animation both its start, an empty bar, and the count it fills to, 4.
  view->SetProgress(0, 4);
  bool done = false;
  view->AnimateProgressToCompleted().Then([&done] { done = true; });
  RunSeconds(0.15f);
  // Halfway through the 0.3 seconds; the wide bounds leave the easing curve free.
  EXPECT_GT(view->CurrentProgress(), 0.2f);
  EXPECT_LT(view->CurrentProgress(), 0.8f);
  EXPECT_FALSE(done);
  RunSeconds(0.3f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(FillWidth(), 400);
  EXPECT_EQ(Count(), "4/4");
}

TEST_F(PickupEventsViews, TheCountRoundsTheDrawnShareHalvesToEven) {
  // 0.35 of 10 is 3.5 and goes up to 4, while 0.45 of 10 is 4.5 and goes down to 4.
  const struct {
    float progress;
    int required;
    std::string text;
  } cases[] = {
      {0.3f, 10, "3/10"}, {0.35f, 10, "4/10"}, {0.45f, 10, "4/10"}, {1, 8, "8/8"}, {0, 5, "0/5"}};
  for (const auto& [progress, required, text] : cases) {
    EXPECT_EQ(PickupEventsProgressView::CountText(progress, required), text) << progress;
  }
}

}  // namespace
}  // namespace dorvent::liveops
