#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Writes how far along the course the knife is.
class ProgressionTracker final : public Component {
 public:
  Handle<Object> knife;
  Vec3 gameStart;
  Vec3 gamefinish;  ///< Further along the course than the start.

  /// Never ends.
  Routine Tracker();

 private:
  core::FloatValue& imageFillAmount = Values().levelProgress;
};

}  // namespace dorvent::gameplay
