#pragma once

#include "bonus/wheel_of_fortune/win_panel.h"
#include "core/managers/singleton_mb.h"

namespace dorvent::bonus {

/// The wheel of fortune that the menu offers every few levels. It is in every game scene, since its
/// win panel holds the knife prize list that other bonus levels give away too.
class WheelOfFortuneManager final : public core::SingletonMB<WheelOfFortuneManager> {
 public:
  static constexpr const char* LastPlayedWheelLevelKey = "LastPlayedWheelLevelKey";

  Handle<bonus::WinPanel> WinPanel;
};

}  // namespace dorvent::bonus
