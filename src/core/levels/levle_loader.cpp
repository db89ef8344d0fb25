/*
 * Picks a level at creation and instantiates it, keeping the place in the loop in circleLevelValue
 * between one choice and the next.
 */
#include "core/levels/levle_loader.h"

namespace dorvent::core {

void LevleLoader::LoadThisLevel(int index) {
  if (index >= 0 && index <= lastIndex()) Instantiate(levels[index]);
  circleLevelValue.SetValue(SafeAdd(circleLevelValue.Value(), 1));
}

void LevleLoader::LoadPinyataLevel() {
  Instantiate(PinyataLevel);
}

void LevleLoader::OnLevelSuccessful() {
  if (manualLevelLoad && repeatMinMax) return;
  if (circleLevelValue.Value() > lastIndex()) circleLevelValue.SetValue(loopStartLevel);
}

void LevleLoader::OnCreate() {
  Instantiate(levels.at(ChooseLevel()));
  if (levelLoaded) levelLoaded->SetMyValue(true);
}

void LevleLoader::OnDisable() {
  if (levelLoaded) levelLoaded->SetMyValue(false);
}

int LevleLoader::ChooseLevel() {
  const int circle = circleLevelValue.Value();
  if (!manualLevelLoad) {
    // With 10 levels, player levels 0 to 8 are taken directly; from 9 on, the loop's place
    // decides.
    if (playerLevel.Value() < lastIndex()) return playerLevel.Value();
    if (circle > lastIndex() || circle < loopStartLevel) circleLevelValue.SetValue(loopStartLevel);
  } else if (repeatMinMax) {
    // In a range of 3 to 5, place 3 is followed by 4, then 5, then 3 again.
    circleLevelValue.SetValue(circle < maxLevelToRepeat ? circle + 1 : minLevelToRepeat);
  } else {
    return minLevelToRepeat;
  }
  return circleLevelValue.Value();
}

}  // namespace dorvent::core
