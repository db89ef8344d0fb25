/*
 * Keeps a pool of dots, lays out as many as the world has levels and colours the passed ones.
 * Setup must come first, as it stores the interval that limits SetProgress.
 */
#include "progression/world_progression/world_progression_dots.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace dorvent::progression {

void WorldProgressionDotProgress::Setup(int worldChangeInterval, int playerLevelInInterval) {
  _worldChangeInterval = worldChangeInterval;
  std::erase_if(dotControllerList, [](const auto& dot) { return !dot; });
  // Dots are reused, so after a longer interval the surplus ones stay in the list but disabled.
  for (const auto& dot : dotControllerList)
    dot->myImageProcedural->SetEnabled(false);
  while (std::ssize(dotControllerList) < worldChangeInterval) {
    Object& dot = Instantiate(dotTemplate, &dotParent->object());
    dotControllerList.push_back(dot.GetComponent<WorldProgressionDotController>());
  }
  // Dots start at x 0 and leave the right end free: a width of 500 and 5 levels give 0, 100, 200,
  // 300 and 400.
  const float step = dotParent->size().x / static_cast<float>(worldChangeInterval);
  const float y = minPivotTransform->anchoredPosition().y;
  for (int k = 0; k < worldChangeInterval; ++k) {
    WorldProgressionDotController& dot = *dotControllerList[k];
    dot.myRect->SetAnchoredPosition({step * static_cast<float>(k), y});
    dot.myImageProcedural->SetEnabled(true);
  }
  SetProgress(playerLevelInInterval);
}

void WorldProgressionDotProgress::SetProgress(int playerLevel) {
  // Bounded by the interval as well as the pool: with 7 pooled dots and an interval of 5, a
  // progress of 9 fills 5. Before Setup the interval is 0 and nothing is filled.
  const int filled =
      std::clamp(playerLevel, 0,
                 std::min<int>(std::ssize(dotControllerList), std::max(_worldChangeInterval, 0)));
  for (int k = 0; k < filled; ++k) {
    dotControllerList[k]->myImage->color = worldProgressionConfig->dottedProgressFillColor;
  }
}

}  // namespace dorvent::progression
