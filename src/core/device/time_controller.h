#pragma once

#include "core/managers/singleton_mb.h"
#include "platform/date_time.h"

namespace dorvent::core {

/// The clock of the timed features. Lives in the loader scene, but needs no instance to be read.
class TimeController final : public SingletonMB<TimeController> {
 public:
  static DateTime GetCurrentLocalTime();

 private:
  void OnCreate() override { object().KeepAcrossLoads(); }
};

}  // namespace dorvent::core
