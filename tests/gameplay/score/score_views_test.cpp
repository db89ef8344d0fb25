/*
 * Checks what the displays around the score show and raise: the cut multiplier, the combo, the
 * value popups, the bonus counter and the share of targets cut. Cuts arrive as shared events or as
 * direct calls, frames pass, and the tests read texts, canvases, shared values and raised events.
 * The multiplier and the combo are switched on in shared values or configuration, and this has to
 * happen before the cuts that are meant to count.
 */
#include "gameplay/score/score_views.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"
#include "engine/ui/sight.h"
#include "gameplay/score/bonus_cut_progression.h"
#include "gameplay/score/combo_display.h"
#include "gameplay/score/combo_tracker.h"
#include "gameplay/score/pop_value.h"
#include "gameplay/score/score_cut_multiplier_handler.h"
#include "gameplay/score/target_percentage_calculator.h"
#include "support/engine_test.h"

namespace dorvent::gameplay {
namespace {

using testing::ElementsAre;

class ScoreViews : public test::EngineTest {
 protected:
  static void Cut(int times = 1) {
    for (int i = 0; i < times; ++i) {
      Events().OnTargetCutPositionMultiplierScenario.RaiseVector3({});
    }
  }

  Object& display = ui::ScreenCanvas("Display");
};

TEST_F(ScoreViews, CutsRaiseTheMultiplierToAFeverThatRunsOut) {
  Assemble([&] { AddCutMultiplier(display); });
  const core::IntValue& multiplier = Values().multiplier;
  std::vector<bool> fevers;
  Events().OnMaxMultiplierReached.OnRaiseBool.Add(display, [&](bool on) { fevers.push_back(on); });
  Cut(30);
  RunFrames(2);
  EXPECT_EQ(multiplier.Value, 1) << "switched off";

  Values().useCutScoreMultiplier.Value = true;
  // The seventh cut brings the first step and every six more the next one, so the steps fall at 7,
  // 13, 19 and 25. The 30 cuts made while the feature was off are not among them.
  for (const auto& [cuts, expected] : {std::pair(6, 1), {1, 2}, {6, 3}, {6, 4}, {6, 5}}) {
    Cut(cuts);
    RunFrames(2);
    EXPECT_EQ(multiplier.Value, expected);
  }
  EXPECT_EQ(Require<ScoreCutMultiplierHandler>().scoreMultiplier_txt->text(), "5X");

  Values().gameOver.Value = true;
  // The fever's clock stands still while the game is over. After 8.8 s of play the fever is still
  // on, and the cuts made then do not prolong it: 0.6 s later it has ended.
  RunSeconds(20);
  Values().gameOver.Value = false;
  RunSeconds(8.8);
  Cut(30);
  EXPECT_TRUE(Values().X5Reached.Value);
  RunSeconds(0.6);
  EXPECT_EQ(multiplier.Value, 1);
  EXPECT_THAT(fevers, ElementsAre(true, false));

  Cut(25);
  RunFrames(2);
  ASSERT_TRUE(Values().X5Reached.Value);
  display.DestroyNow();
  EXPECT_FALSE(Values().X5Reached.Value) << "the fever ends with its level";
}

TEST_F(ScoreViews, TheComboShowsFromItsSecondStepStopsAtItsTopAndBreaks) {
  Shared<core::RemoteConfiguration>().QuorrinConfig.IsComboEnabled = true;
  Assemble([&] { AddComboDisplay(display); });
  const auto canvas = Require<ComboDisplay>().object().GetComponent<ui::Canvas>();
  auto& combo = NewObject("Combo").Add<ComboTracker>();
  combo.itemsPerMultiplier = 2;
  std::vector<float> steps;
  std::vector<bool> tops;
  Events().comboEvent.OnRaiseFloat.Add(combo, [&](float value) { steps.push_back(value); });
  Events().comboEffectEvent.OnRaiseBool.Add(combo, [&](bool top) { tops.push_back(top); });

  // Stopping a combo that has not begun must raise nothing, or steps would begin with a 1.
  combo.StopCombo();
  for (int cut = 1; cut <= 12; ++cut) {
    combo.AddCombo();
    RunFrames(20);
    EXPECT_EQ(canvas->enabled(), cut >= 2);
  }
  combo.StopCombo();
  // Twelve cuts make eight steps of 0.5, from 1.5 to 5, and the cuts at the top raise nothing
  // more. The final 1 is the break.
  EXPECT_THAT(steps, ElementsAre(1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 1));
  EXPECT_THAT(tops, ElementsAre(true, false));

  combo.AddCombo();
  combo.AddCombo();
  RunSeconds(1);
  EXPECT_TRUE(canvas->enabled()) << "a new combo takes over from the break";
  combo.StopCombo();
  RunSeconds(1);
  EXPECT_FALSE(canvas->enabled());
}

TEST_F(ScoreViews, PopupsAreReusedInTurnAndEmptiedWhenTheirTimeIsUp) {
  NewObject("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  Assemble([&] { AddScorePopups(display); });
  const Object& pool = Require<PopValue>().object();
  const auto first = pool.child(0).GetComponentInChildren<ui::Text>(Inactive::Include);
  // One request for each popup uses the pool up, so the 99 that follows has to take the first
  // popup again. Its time starts anew: it still shows after 0.5 s and is empty after 1 s.
  for (int value = 1; value <= pool.childCount(); ++value) {
    Events().OnPopValueRequest.RaiseIntVector3(value, {});
  }
  RunSeconds(0.5);
  EXPECT_EQ(first->text(), "+1");
  Events().OnPopValueRequest.RaiseIntVector3(99, {});
  RunSeconds(0.5);
  EXPECT_EQ(first->text(), "+99");
  RunSeconds(0.5);
  EXPECT_EQ(first->text(), "");
}

TEST_F(ScoreViews, APopupOfAQuickSeriesCoversNoneOfTheOthersAndStaysOnTheScreen) {
  NewObject("Camera").SetPosition({0, 0, -10}).Add<Camera>();
  Assemble([&] { AddScorePopups(display); });
  // Down a stack: a cut every 0.05 s, each a little lower than the last, as slowly or as quickly
  // as the knife drops; in the middle of the screen and close to either side of it.
  struct Stack {
    float x;
    float step;
  };
  const std::vector<Stack> stacks{{0, 0}, {0, 0.15f}, {0, 0.4f}, {2.6f, 0.15f}, {-2.6f, 0.15f}};
  constexpr int kCuts = 12;
  int worst = 0;
  int unseen = 0;
  float outside = 0;
  const Object& pool = Require<PopValue>().object();
  for (const Stack& stack : stacks) {
    // Long enough for the popups of the last stack to run out, so that one stack does not disturb
    // the next.
    RunSeconds(1.5);
    for (int cut = 0; cut < kCuts; ++cut) {
      const float drop = stack.step * static_cast<float>(cut);
      Events().OnPopValueRequest.RaiseIntVector3(cut + 1, {stack.x, -drop, 0});
      for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        std::vector<ui::Area> popups;
        for (const ui::SeenText& seen : ui::Look().texts) {
          if (!seen.text.starts_with("+")) continue;
          popups.push_back(seen.area);
          // Beyond the left edge min.x is negative, and beyond the right one max.x exceeds the
          // width. Either makes outside positive: a min.x of -12 gives 12.
          outside = std::max(
              {outside, -seen.area.min.x, seen.area.max.x - static_cast<float>(Screen::Size().x)});
        }
        // The pool tells which popups hold a text and Look which of them can be seen; the
        // difference is the number that is hidden.
        const auto shown = std::ranges::count_if(pool.children(), [](const Object* popup) {
          return !popup->GetComponentInChildren<ui::Text>()->text().empty();
        });
        unseen = std::max(unseen, static_cast<int>(shown - std::ssize(popups)));
        for (std::size_t a = 0; a < popups.size(); ++a) {
          for (std::size_t b = 0; b < a; ++b) {
            const ui::Area both = popups[a].Intersection(popups[b]);
            if (both.empty()) continue;
            // The overlap is measured against the lesser width times the lesser height. For 100 by
            // 40 and 80 by 50 that is 3200, so a shared 16 by 4 is 2 per cent, the most that
            // passes.
            const Vec2 smaller = glm::min(popups[a].size(), popups[b].size());
            const int share =
                RoundToInt(100 * both.size().x * both.size().y / (smaller.x * smaller.y));
            worst = std::max(worst, share);
          }
        }
      }
    }
  }
  EXPECT_LE(worst, 2) << "per cent of a popup covered by another";
  EXPECT_EQ(unseen, 0) << "popups hidden under others";
  EXPECT_LE(outside, 0) << "screen points of a popup off the side of the screen";
}

TEST_F(ScoreViews, TheBonusCounterWinsOnceAndOnlyWhileItIsActive) {
  Assemble([&] { AddBonusCounter(display); });
  auto& counter = Require<BonusCutProgression>(Inactive::Include);
  counter.bonus_targetCutAmount = 20;
  int wins = 0;
  Events().OnGameSuccess.OnRaiseEmpty.Add(counter, [&] { ++wins; });
  Cut(30);
  counter.object().SetActive(true);
  Cut(10);
  EXPECT_EQ(counter.percentage->text(), "50%");
  EXPECT_EQ(wins, 0);
  // This makes 25 cuts of the 20 needed: the text stops at 100% and the win is not raised again.
  // The 30 cuts made before the counter was active do not count.
  Cut(15);
  EXPECT_EQ(counter.percentage->text(), "100%");
  EXPECT_EQ(wins, 1);
}

struct Target final : Component, core::ITargetable {
  Object& GetMyTarget() override { return object(); }
  void Hit() override {}
  MaterialPtr GetMat() const override { return nullptr; }
};

TEST_F(ScoreViews, TheCutShareCountsEachTargetOfTheCentreLineOnce) {
  auto& share = NewObject("Share").Add<TargetPercentageCalculator>();
  std::vector<Handle<Target>> targets;
  for (const float x : {0.0f, -0.4f, 0.5f}) {
    targets.emplace_back(NewObject("Target").SetPosition({x, 0, 0}).Add<Target>());
    share.OnTargetReceivedHandler(*targets.back());
    share.OnTargetReceivedHandler(*targets.back());
  }
  // The target at 0.5 is too far out, so two remain, each counted once though received twice.
  // Cutting the outer one adds nothing and cutting the first one twice adds one: 1 / 2.
  for (const int cut : {2, 0, 0}) {
    share.OnTargetCutHandler(*targets[cut]);
  }
  EXPECT_FLOAT_EQ(Values().cutPercentage.Value, 0.5f);
}

}  // namespace
}  // namespace dorvent::gameplay
