#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::screens {

/// Opens the debug panel once the top right corner of the screen has been held for two seconds.
/// The panel is only built then.
class FeaturesDebugPanelView final : public Component {
 public:
  void ShowPanel();
  void HidePanel();

  Template panelPrefab;

 private:
  void Update() override;

  Handle<Object> Panel;
  float heldSeconds_ = 0;
};

}  // namespace dorvent::screens
