#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "liveops/profiles/player_profile.h"

namespace dorvent::liveops {

class PlayerProfileView;

/// Shows the player, from the country that the lookup finds, and as many generated players as it
/// has views for, and logs each as "name from country".
class Example final : public Component {
 public:
  std::string _playerName = "Player";
  /// Shown with no camera to turn to. May be unset.
  Handle<PlayerProfileView> _playerProfileView;
  /// Shown turned to the main camera; unset ones are skipped.
  std::vector<Handle<PlayerProfileView>> _AIProfilesView;

 private:
  void OnStart() override;
  void ShowPlayer(const std::string& countryCode);

  // The views show these, so they stay as long as the views may.
  std::optional<PlayerProfile> player_;
  std::vector<PlayerProfile> others_;
};

}  // namespace dorvent::liveops
