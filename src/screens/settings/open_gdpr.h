#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// Joins the settings panel's privacy and restore buttons to the SDK.
class OpenGdpr final : public Component {
 public:
  void ShowGDPR();
  void RestorePurchase();

  /// Shown only to players to whom the consent rules apply. One button serves both looks.
  Handle<Object> privacyButton;

 private:
  void OnStart() override;
};

}  // namespace dorvent::screens
