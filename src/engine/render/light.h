#pragma once

#include "engine/render/environment.h"
#include "engine/scene/component.h"

namespace dorvent::engine {

/// A light that its object switches: while enabled on an active object it lights the whole scene
/// in place of the environment's light, and when switched off the environment's light is back.
/// Of several, the highest priority lights, and of equals the one enabled last.
class Light final : public Component {
 public:
  /// What lights the scene now.
  static const Lighting& Current();

  Lighting lighting;
  int priority = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::uint64_t turn_ = 0;  ///< Greater for those enabled later.
};

}  // namespace dorvent::engine
