#include "screens/menu/level_heading.h"

#include <algorithm>

#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "engine/ui/step_slider.h"
#include "gameplay/level/level_generation.h"

namespace dorvent::screens {
namespace {

/// A longer world has several levels to a step.
constexpr int kMostSteps = 10;
/// A step just passed fills once the menu is in sight.
constexpr float kFillDelay = 0.5f;

/// The level that the menu named last in this run, so that the next one can tell a level won.
struct NamedLevel {
  int level = -1;
};

int StepOf(int levelInWorld, int steps, int levelsInWorld) {
  return static_cast<int>(std::int64_t{levelInWorld} * steps / levelsInWorld);
}

/// The step of the level to play pulses.
ui::StepSlider& AddSteps(Object& pill, int steps, int current) {
  const auto row = ui::Row(pill, "Steps", 12).SharingSpace().Stretched({112, 24});
  auto& slider = row.Add<ui::StepSlider>();
  for (int step = 0; step < steps; ++step) {
    const auto mark = ui::Box(row, "Step", kWhite.WithAlpha(0.4f), ui::kRound).Sized({80, 36});
    if (step == current) mark.Pulsing();
    slider.imagePartsList.push_back(mark);
  }
  slider.fillColor = ui::kGreen;
  slider.highlightColor = ui::kGold;
  return slider;
}

}  // namespace

void LevelHeading::OnStart() {
  const bool bonus = Values().bonusLevelActive.Value || Values().isPiggybankLevel.Value;
  title->SetText(bonus ? Localized("menu.bonus_level")
                       : Localized("common.level", SafeAdd(Values().playerLevel.Value, 1)));
  if (pill) FillPill();
}

void LevelHeading::FillPill() {
  auto& generation = Require<gameplay::LevelGeneration>();
  const gameplay::WorldList& worlds = generation.AllWorlds();
  const auto current = std::ranges::find(worlds, generation.currentWorldHolder);
  const int levelsInWorld = generation.worldChangeInterval().Value;
  // A special level belongs to no world, and without an interval no other world comes.
  if (current == worlds.end() || levelsInWorld < 1) {
    pill->SetActive(false);
    return;
  }
  const auto next = current + 1 == worlds.end() ? worlds.begin() : current + 1;
  ui::Picture(*pill, "ThisWorld", (*current)->Icon, 64).At(ui::kMiddleLeft, {58, 0});
  ui::Picture(*pill, "NextWorld", (*next)->Icon, 64).At(ui::kMiddleRight, {-58, 0});

  const int level = std::max(Values().playerLevel.Value, 0);
  const int steps = std::min(levelsInWorld, kMostSteps);
  const int levelInWorld = level % levelsInWorld;
  const int step = StepOf(levelInWorld, steps, levelsInWorld);
  ui::StepSlider& slider = AddSteps(*pill, steps, step);
  int& named = Shared<NamedLevel>().level;
  const bool won = named >= 0 && named + 1 == level && levelInWorld > 0;
  named = level;
  const int before = won ? StepOf(levelInWorld - 1, steps, levelsInWorld) : step;
  slider.SetValue(before);
  if (before < step) {
    slider.Highlight(before + 1);
    StartRoutine(FillWonStep(slider, step));
  } else {
    slider.Highlight(step + 1);
  }
}

Routine LevelHeading::FillWonStep(ui::StepSlider& steps, int current) {
  co_await Seconds(kFillDelay);
  steps.FillWithAnimation(current, true);
}

}  // namespace dorvent::screens
