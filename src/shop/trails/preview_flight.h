#pragma once

#include "engine/scene/component.h"

namespace dorvent::shop {

/// Keeps a knife flipping through the air, out of the main camera's sight, for a ModelView to
/// follow. It really travels, so that its trail looks just as it does in play.
class PreviewFlight final : public Component {
 public:
  /// A child that is turned; the knife hangs from it by its middle.
  Handle<Object> rotor;

 private:
  void OnEnable() override;
  void Update() override;

  float seconds_ = 0;
};

}  // namespace dorvent::shop
