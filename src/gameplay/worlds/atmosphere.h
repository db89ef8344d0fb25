#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class ParticleSystem;
}

namespace dorvent::gameplay {

struct WorldHolder;

/// Gives the scene a world's sky, light and weather whenever the camera comes to the level of its
/// object, since courses of different worlds may lie one above another.
class Atmosphere final : public Component {
 public:
  explicit Atmosphere(const WorldHolder& world) : world_(world) {}

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void Enter();

  const WorldHolder& world_;
  Handle<ParticleSystem> weather_;
  bool present_ = false;
};

}  // namespace dorvent::gameplay
