#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class VirtualCamera;
}  // namespace dorvent::engine

namespace dorvent::gameplay {

class KnifeMover;

/// Takes the picture out to the whole tower for as long as the knife is past a line across the
/// run-up of its own course, and gives it back to the follow camera if the knife is put back before
/// it.
class TowerShot final : public Component {
 public:
  Handle<VirtualCamera> shot;
  /// The course runs along its forward direction.
  Handle<Object> line;

 private:
  void OnStart() override;
  void Update() override;

  Handle<KnifeMover> knife_;
};

}  // namespace dorvent::gameplay
