#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class RigidBody;
class VirtualCamera;
}  // namespace dorvent::engine

namespace dorvent::gameplay {

/// When the knife drops into a gap, the follow camera would watch it go down behind the near edge.
/// This shot takes over from higher up and further to the side, so that the gap is seen into, and
/// holds until the knife stands again.
class KnifeFallShot final : public Component {
 public:
  /// Below where it last stood by this much, with no track beneath it, the knife is falling.
  static constexpr float kDrop = 1;

  /// The knife has been put back on its feet: the shot ends at once, to cut, not blend, back.
  void Stand();
  bool falling() const { return falling_; }

  Handle<RigidBody> body;
  Handle<VirtualCamera> shot;  ///< Disabled until a fall.

 private:
  void OnStart() override;
  void Update() override;
  bool OverAGap() const;

  float standHeight_ = 0;
  bool falling_ = false;
};

}  // namespace dorvent::gameplay
