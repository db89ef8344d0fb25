#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/liveops_services.h"

namespace dorvent::services {
class SingularMissionWinScreenService;
}

namespace dorvent::screens {

using ObjectList = std::vector<Handle<Object>>;

/// Skips those that have been destroyed.
void SetAllActive(const ObjectList& objects, bool active);

/// Holds the objects of a screen's two looks.
class LookSwitcher : public Component {
 public:
  ObjectList oldUIElements;  ///< The classic look.
  ObjectList newUIElements;  ///< The made-over look.

 protected:
  void HideOtherLook() const;
};

/// Hides the other look of the shops when it starts.
class UIMakeoverShopsController final : public LookSwitcher {
  void OnStart() override { HideOtherLook(); }
};

/// On the menu's events panel, which only the made-over look has. There it hides the classic
/// widgets of the events when it starts.
class UIMakeoverEventsController final : public LookSwitcher {
 public:
  /// The pickup events' made-over widget, when they are on.
  Handle<services::PickupEventsMainMenuScreenService> PickupEventsMainMenuScreen;

 private:
  void OnStart() override { HideOtherLook(); }
};

/// Each time that it is enabled, hides the other look and activates the made-over one if it is on.
class UIMakeoverFeaturesController : public LookSwitcher {
  void OnEnable() override;
};

class UIMakeoverV1_5FeaturesController final : public UIMakeoverFeaturesController {
 public:
  Handle<services::SingularMissionWinScreenService> singularMissionWinScreen;
};

}  // namespace dorvent::screens
