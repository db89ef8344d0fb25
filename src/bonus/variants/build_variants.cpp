/*
 * Extends every level's finish with the component that picks its ending, and puts a debug label on
 * the start screen. The finish is extended by wrapping the generator's build function, so the work
 * happens each time a finish is built.
 */
#include "bonus/variants/build_variants.h"

#include "bonus/tap_tap/build_tap_tap.h"
#include "bonus/variants/ab_test_checker.h"
#include "bonus/variants/ends_ab_test_check.h"
#include "bonus/variants/get_cohort.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "engine/ui/kit.h"
#include "gameplay/level/level_generation.h"

namespace dorvent::bonus {
namespace {

void AddEndings(Object& finish) {
  auto& check = finish.Add<EndsABTestCheck>();
  check.abTest1 = finish.FindChild("BaseEnd");
  // A finish without a BaseEnd uses its wheel ending as the default one.
  if (!check.abTest1) check.abTest1 = finish.FindChild("SpinWheelEnd");
  check.horizontalBonusEnd = finish.FindChild("HorizontalBonusEnd");
  if (core::IsTapTapMinigameActive()) check.tapTapMiniGameEnd = AddTapTapEnd(finish);
}

/// Faint, at the foot of the start screen, and only while the debug panel's switches hold.
void AddCohortLabel(GameScene& scene) {
  const auto label = ui::Label(scene.preStart, "DebugCohort", "", 34)
                         .Plain(ui::kInk.WithAlpha(0.6f))
                         .Sized({900, 60})
                         .At(ui::kBottom, {0, 40})
                         .Hidden();
  label.Add<GetCohort>().cohort_txt = *label;
  auto& shown = label.Add<CheckMyAbTest>();
  shown.abTest = &Values().useDebugPannel;
  Events().ONAbSetupDone.OnRaiseEmpty.Add(shown, &CheckMyAbTest::OnAbSetup);
}

}  // namespace

void BuildVariants(GameScene& scene) {
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  // The old build function is captured by value, because the assignment replaces it; a reference
  // would make the new function call itself. It runs first, since AddEndings looks up children of
  // the finish that it built.
  generator.finish = {generator.finish.name, [base = generator.finish.build](Object& finish) {
                        base(finish);
                        AddEndings(finish);
                      }};
  AddCohortLabel(scene);
}

}  // namespace dorvent::bonus
