#pragma once

#include "engine/scene/component.h"

namespace dorvent::screens {

/// Offers the next world at the end of a level: free, for an interstitial or for a rewarded video.
/// Whatever the player chooses, it ends by asking for a save and starting the coin spread. The
/// scene has one only while the remote settings ask for the popup.
class EnvironmentUnlockUI final : public Component {
 public:
  void ShowPopUp();
};

}  // namespace dorvent::screens
