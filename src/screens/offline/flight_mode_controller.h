#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/advert_configs.h"
#include "engine/scene/component.h"
#include "services/screen_services.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::screens {

class HouseAd;

/// Guards against playing offline: it stops a level from starting, pauses one that has lost its
/// connection, and has videos of our own for the interstitials. One lasts the whole run.
class FlightModeController final : public Component, public services::FlightModeService {
 public:
  /// Null if there is none.
  static Handle<FlightModeController> Instance();

  void TryStartGame(Action onStart) override;
  void ShowPopup();
  void HidePopup();

  void RegisterToInGameDisconnection(Action onDisconnected, Action onReconnected) override;
  void UnregisterFromInGameDisconnection() override;
  void StartDisconnectionCheck();
  void StopDisconnectionCheck();

  /// Calls back once, in a later frame, also if there is nothing to play.
  void ShowAds(Action onComplete);

  Handle<Object> _PopUpBlocker;
  Handle<ui::Text> _popUpText;
  Handle<Object> _popupCloseButton;
  Handle<HouseAd> houseAd;

 private:
  void OnCreate() override;

  void OnCorvaneInitFinished();
  Routine ConfigureAtLast();
  bool IsGuarding() const;
  Routine TrackConnection();
  void ShowInGamePopup(bool playCallback);
  void HideInGamePopup(bool playCallback);

  std::optional<core::FlightModeConfig> config;
  bool _isCurrentlyOnline = true;
  bool _isInGamePopupOpen = false;
  Action _onInGameDisconnection;
  Action _onInGameReconnection;
  TaskHandle tracker_;
};

}  // namespace dorvent::screens
