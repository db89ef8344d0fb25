#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// An interstitial at a checkpoint, under the SDK's own display conditions.
class CheckpointFS final : public Component {
 public:
  /// Only with the switch of the same name on.
  void ShowCheckpointFS();
};

}  // namespace dorvent::screens
