/*
 * Sets the level seed to the player level plus 123, at creation and again on each change, so level
 * 7 gives 130.
 */
#include "gameplay/level/level_seeder.h"

#include "core/values/game_values.h"

namespace dorvent::gameplay {
namespace {

constexpr int kFirstSeed = 123;

}  // namespace

void LevelSeeder::OnCreate() {
  Follow();
  Values().playerLevel.MyValueChanged.Add(this, &LevelSeeder::Follow);
}

void LevelSeeder::Follow() {
  Values().levelSeed.SetMyValue(SafeAdd(Values().playerLevel.Value, kFirstSeed));
}

}  // namespace dorvent::gameplay
