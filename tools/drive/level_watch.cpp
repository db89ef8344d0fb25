#include "drive/level_watch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bonus/wheel_of_fortune/wheel_level_controller.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "core/boot/scene_index.h"
#include "core/events/game_events.h"
#include "core/movement/rotate.h"
#include "core/targets/targetable.h"
#include "core/values/game_values.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"

namespace dorvent::drive {
namespace {

constexpr std::array<std::string_view, 7> kPhaseNames{"loading", "menu",   "playing", "dead",
                                                      "won",     "failed", "map"};

/// Levels that are built beside the course, such as the coin level, lie far below it.
constexpr float kCourseDepth = 500;

/// The wheel of fortune's level is played in place of the course, and won once its prize is shown.
Handle<bonus::WheelOfFortuneManager> WheelLevel() {
  const auto wheel = bonus::WheelOfFortuneManager::Instance();
  return wheel && wheel->levelActive ? wheel : nullptr;
}

}  // namespace

std::string_view PhaseName(Phase phase) {
  return kPhaseNames.at(static_cast<std::size_t>(phase));
}

std::optional<Phase> ParsePhase(std::string_view name) {
  const auto found = std::ranges::find(kPhaseNames, name);
  if (found == kPhaseNames.end()) return std::nullopt;
  return static_cast<Phase>(found - kPhaseNames.begin());
}

void LevelWatch::Attach() {
  level_ = {};
  Shared<Scenes>().OnSceneLoaded.Add([this] { level_ = {}; });

  auto& events = Events();
  events.OnGameInitialized.OnRaiseEmpty.Add([this] { level_.initialized = true; });
  events.OnGameSuccess.OnRaiseEmpty.Add([this] { OnWon(); });
  events.OnGameFailed.OnRaiseEmpty.Add([this] { level_.failed = true; });
  events.OnTargetCut.OnITargetableRaise.Add([this] { ++level_.cuts; });
  events.OnTargetCutCustomScore.OnRaiseIntVector3.Add([this] { ++level_.cuts; });
  events.OnItargetableRaise.OnITargetableRaise.Add([this](core::ITargetable& target) {
    if (std::abs(target.GetMyTarget().position().y) < kCourseDepth) ++level_.targets;
  });
  Values().gameOver.MyValueChanged.Add([this](bool over) {
    // The knife that sticks in the wheel's prize ends the game there, and that is no death.
    if (over && !level_.won && !level_.failed && !WheelLevel()) ++totals_.deaths;
  });
}

void LevelWatch::Poll() {
  const auto wheel = WheelLevel();
  if (!wheel || !wheel->WinPanel) return;
  if (!level_.won) {
    if (wheel->WinPanel->shown()) OnWon();
    return;
  }
  // A retry sets the wheel turning again, for a round of its own.
  const auto controller = wheel->wheelLevelController;
  if (controller && controller->Rotator && controller->Rotator->enabled()) level_.won = false;
}

Phase LevelWatch::phase() const {
  const auto& scenes = Shared<Scenes>();
  if (scenes.Get(core::kMapScene)) return Phase::Map;
  if (!level_.initialized || scenes.Get(core::kLoaderScene)) return Phase::Loading;
  if (level_.won) return Phase::Won;
  if (level_.failed) return Phase::Failed;
  if (WheelLevel()) return Phase::Playing;
  if (Values().gameOver.Value) return Phase::Dead;
  return Values().gameStarted.Value ? Phase::Playing : Phase::Menu;
}

void LevelWatch::OnWon() {
  if (std::exchange(level_.won, true)) return;
  ++totals_.wins;
  totals_.cuts += level_.cuts;
  totals_.targets += level_.targets;
}

}  // namespace dorvent::drive
