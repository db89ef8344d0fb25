#pragma once

#include "engine/scene/component.h"

namespace dorvent::liveops {

/// What the event's manager asks of its screens: the menu's badge and popups, the panel of the end
/// screen and the reward screen.
class CommunityEventsScreens : public Component {
 public:
  /// Shows or hides the badge and its countdown.
  virtual void ActivateBadge(bool active) = 0;
  /// Dresses the badge for the event or its cooldown.
  virtual void SetupBadge() = 0;
  /// Builds the board's rows anew.
  virtual void SetupLeaderBoard() = 0;
  virtual void UpdateLeaderboardFields() = 0;
  /// The badge's and the popup's bars.
  virtual void UpdateProgressBar() = 0;
  virtual void ShowEventPopup() = 0;
  virtual void HideEventPopup() = 0;
  virtual void ShowFirstTimePopup(bool active) = 0;
  /// Prepares and shows the reward screen of the event that has ended.
  virtual void ShowRewardScreen() = 0;
  /// The end screen's panel, before the level's cuts are banked.
  virtual void PrepareEndScreen() = 0;
  /// The cuts fly into the bar.
  virtual void AnimateEndScreen() = 0;
  virtual void HideEndScreen() = 0;
};

}  // namespace dorvent::liveops
