#pragma once

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/system.h"

namespace dorvent::engine {

/// Moves the virtual cameras once everything else has moved, and the main camera after them.
class CameraDirector final : public System {
 public:
  CameraDirector();

  Handle<VirtualCamera> live() const { return live_; }
  bool blending() const { return progress_ < 1; }
  std::uint64_t NextTurn() { return ++turns_; }

 private:
  void LateUpdate() override;
  Handle<VirtualCamera> AdvanceAndChoose();
  void SwitchTo(Handle<VirtualCamera> next);

  Handle<Camera> camera_;
  Handle<VirtualCamera> live_;
  Handle<VirtualCamera> outgoing_;  ///< Keeps `from_` moving for as long as it is enabled.
  Viewpoint from_;
  float progress_ = 1;
  std::uint64_t turns_ = 0;
};

}  // namespace dorvent::engine
