#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progression/world_progression/world_progression_config.h"

namespace dorvent::engine::ui {
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// One dot of the row of a world's levels.
class WorldProgressionDotController final : public Component {
 public:
  Handle<ui::Image> myImageProcedural;  ///< Enabled while the dot is shown.
  Handle<ui::Image> myImage;            ///< Its colour.
  Handle<ui::Rect> myRect;
};

/// A dot for each level of the world, the passed ones filled.
class WorldProgressionDotProgress final : public Component {
 public:
  void Setup(int worldChangeInterval, int playerLevelInInterval);
  void SetProgress(int playerLevel);

  const WorldProgressionConfig* worldProgressionConfig = nullptr;
  Handle<ui::Rect> minPivotTransform;  ///< Its height is the dots'.
  Handle<ui::Rect> dotParent;
  Template dotTemplate;
  std::vector<Handle<WorldProgressionDotController>> dotControllerList;

 private:
  int _worldChangeInterval = 0;
};

}  // namespace dorvent::progression
