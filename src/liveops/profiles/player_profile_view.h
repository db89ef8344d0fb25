#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class Camera;
}

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

class PlayerProfile;

/// A player's nickname and flag standing in the world. While it is active it keeps turned towards
/// its camera, and it follows every update of the profile it shows.
class PlayerProfileView final : public Component {
 public:
  /// Shows the profile now and after each of its updates, in place of the one shown before. Either
  /// may go before the view, and the view before them. The camera may be null.
  void Initialize(PlayerProfile& profile, Handle<Camera> camera);
  /// A profile without a country shows the default flag of the scene's country table.
  void UpdateView(const PlayerProfile& profile);
  void Activate(bool value) { _isActive = value; }

  Handle<ui::Text> _name;
  Handle<ui::Image> _flag;

 private:
  void LateUpdate() override;
  /// Updates of a profile shown before are not this view's any more.
  void Refresh(PlayerProfile& profile) {
    if (&profile == _profile) UpdateView(profile);
  }

  bool _isActive = false;
  Handle<Camera> _camera;
  PlayerProfile* _profile = nullptr;
};

}  // namespace dorvent::liveops
