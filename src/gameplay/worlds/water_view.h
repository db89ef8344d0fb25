#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Shows the detailed water at the best quality level, and the simple one at the others.
class WaterView final : public Component {
 public:
  Handle<Object> pretty;
  Handle<Object> simple;

  void OnQualityChange(int level);

 private:
  void OnStart() override;
};

}  // namespace dorvent::gameplay
