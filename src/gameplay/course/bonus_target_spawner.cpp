/*
 * Shuffles the templates once and then draws every target from the front of the list, so the
 * shuffle decides which kinds appear.
 */
#include "gameplay/course/bonus_target_spawner.h"

#include "core/lists/lists.h"
#include "core/values/game_values.h"

namespace dorvent::gameplay {
namespace {

constexpr int kShuffleSeeds = 9999;

}  // namespace

void BonusTargetSpawner::OnCreate() {
  // Five templates allow 3, three allow 2; an empty list gives -1, which is raised to 0.
  numberOfTargets = std::max(0, std::min<int>(numberOfTargets, std::ssize(knifeTargets) - 1));
  core::ShuffleArray(knifeTargets, Rng().Range(0, kShuffleSeeds));
  frequency = Time::Now() + spawnFrequency;
}

void BonusTargetSpawner::Update() {
  if (stopSpawning || knifeTargets.empty()) return;
  if (!Values().gameStarted.Value) {
    // Pushed on each frame until the game starts, so the first target comes a full interval later.
    frequency = Time::Now() + spawnFrequency;
  } else if (Time::Now() > frequency) {
    frequency += spawnFrequency;
    Instantiate(knifeTargets[Rng().Range(0, numberOfTargets)],
                {object().position(), object().rotation(), nullptr});
  }
}

}  // namespace dorvent::gameplay
