#pragma once

#include "core/managers/singleton_mb.h"

namespace dorvent::core {

/// What the cheats do to the game. It lives in the loader scene.
class DebugController final : public SingletonMB<DebugController> {
 public:
  void SetLevel(int level);
  void FireGameSuccess();

 private:
  void OnCreate() override { object().KeepAcrossLoads(); }
};

}  // namespace dorvent::core
