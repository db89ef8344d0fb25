#pragma once

#include "core/managers/singleton_mb.h"
#include "engine/animation/tween.h"

namespace dorvent::screens {

class UIMakeoverV1_5FeaturesController;

/// Takes the mission's indicator off the made-over menu while something is open in front of it.
class UIMakeoverV1_5Manager final : public core::SingletonMB<UIMakeoverV1_5Manager> {
 public:
  static bool IsFeatureActive();

  Handle<UIMakeoverV1_5FeaturesController> featuresController;

  static void HideFeaturesUI(bool excludeSingularMission);
  /// The indicator only comes back while a mission runs.
  static void ShowFeaturesUI(bool singularMissionEnabled);

  // These do nothing in the classic look.
  void OnFullScreenPageOpen();
  void OnFullScreenPageClose();
  void OnPopupTabOpen();
  void OnPopupTabClose();

 private:
  Tween _delayedPromoHide;
};

}  // namespace dorvent::screens
