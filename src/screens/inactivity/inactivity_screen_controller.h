#pragma once

#include "core/managers/singleton_mb.h"

namespace dorvent::core {
struct InactivityScreenConfig;
}
namespace dorvent::engine::ui {
class Group;
}

namespace dorvent::screens {

/// Covers the game with the SDK's rectangle advert, centred on this object, once the screen has not
/// been touched for a while.
class InactivityScreenController final : public core::SingletonMB<InactivityScreenController> {
 public:
  void Initialize(const core::InactivityScreenConfig& config);
  bool IsActive() const { return active_; }
  bool IsShowing() const { return active_ && _isShowing; }

  void Show();
  void Hide();

  Handle<ui::Group> _root;
  Handle<Object> _button;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroySpecific() override;

  static bool HasAnyInput();
  void Cover(bool covered);

  bool active_ = false;
  bool _isShowing = false;
  float _time = 0;  ///< Game time of the last input.
  float _showDelay = 0;
};

}  // namespace dorvent::screens
