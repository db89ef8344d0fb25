#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::screens {

/// Names the level on the menu. It must not start before the level is built.
class LevelHeading final : public Component {
 public:
  Handle<ui::Text> title;
  /// If set, it is filled with a step for each level of the world, between this world's icon and
  /// the next one's.
  Handle<Object> pill;

 private:
  void OnStart() override;
  void FillPill();
};

}  // namespace dorvent::screens
