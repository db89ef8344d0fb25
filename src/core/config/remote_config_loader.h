#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Fills Remote() once the SDK has finished initialising. It lives in the loader scene, and keeps
/// itself across loads.
class RemoteConfigLoader final : public Component {
 public:
  /// Calls back once the configuration is in place: at once if it already is.
  static void SubscribeOnInitFinishedEvent(const Owner& owner, Action handler);
  static void UnsubscribeOnInitFinishedEvent(const Owner& owner);

  /// Fetches every record, then tells the subscribers.
  static void InitializeABTest();

 private:
  void OnCreate() override;
  void OnCorvaneInitFinished();
};

}  // namespace dorvent::core
