#pragma once

#include "core/managers/singleton_mb.h"
#include "core/values/game_values.h"
#include "services/screen_services.h"

namespace dorvent::core {
struct FirstKnifeUnlockChangeConfig;
}

namespace dorvent::shop {

class FirstKnifeUnlockChangeEndScreenController;

/// Shows the way to the free knife, once before each level that leads up to it. It is only in the
/// scene while its feature is on.
class FirstKnifeUnlockChangeManager final : public core::SingletonMB<FirstKnifeUnlockChangeManager>,
                                            public services::FirstKnifeUnlockService {
 public:
  static bool IsFeatureActive();
  static const core::FirstKnifeUnlockChangeConfig& Config();

  bool IsNeedToShow() const override;
  /// `isSuccess`: the knife has been reached.
  void ShowKnifeProgression(bool isSuccess);
  /// Counts the panel as seen.
  void HideScreen();
  static void Save();

  Handle<FirstKnifeUnlockChangeEndScreenController> endScreenController;
  /// After its progress screen has closed.
  Callbacks<> onScreenHidden;

 private:
  core::IntValue& playerLevel = Values().playerLevel;
  core::IntValue& showCount = Values().firstKnifeShowCount;
};

}  // namespace dorvent::shop
