#include "screens/menu/level_heading.h"

#include <algorithm>

#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "gameplay/level/level_generation.h"

namespace dorvent::screens {
namespace {

/// A longer world has several levels to a step.
constexpr int kMostSteps = 10;

void AddSteps(Object& pill, int levelInWorld, int levelsInWorld) {
  const int steps = std::min(levelsInWorld, kMostSteps);
  const auto current = std::int64_t{levelInWorld} * steps / levelsInWorld;
  const auto row = ui::Row(pill, "Steps", 12).SharingSpace().Stretched({112, 24});
  for (int step = 0; step < steps; ++step) {
    const auto mark = ui::Box(row, "Step", kWhite.WithAlpha(0.4f), ui::kRound).Sized({80, 36});
    if (step < current) mark.Colored(ui::kGreen);
    if (step == current) mark.Colored(ui::kGold).Pulsing();
  }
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
  AddSteps(*pill, std::max(Values().playerLevel.Value, 0) % levelsInWorld, levelsInWorld);
}

}  // namespace dorvent::screens
