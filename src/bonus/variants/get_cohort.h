#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::bonus {

/// A debug label that names the player's A/B cohort for a second, shortly after the scene starts.
class GetCohort final : public Component {
 public:
  static constexpr float kWaitSeconds = 1;
  static constexpr float kShowSeconds = 1;

  Handle<ui::Text> cohort_txt;

 private:
  void OnStart() override;

  Routine Show();
};

}  // namespace dorvent::bonus
