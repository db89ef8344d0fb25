#pragma once

#include <functional>
#include <string_view>

#include "core/managers/singleton_mb.h"

namespace dorvent::core {

/// Forwards rewarded videos to the SDK, which needs no instance. A callback is dropped if its owner
/// is destroyed first.
class CorvaneMediator final : public SingletonMB<CorvaneMediator> {
 public:
  using Answer = std::function<void(bool)>;

  static bool IsRewardedVideoAvailable();
  /// The handler is told whether a video is loaded, each time that changes.
  static void SubscribeOnRewardedVideoLoaded(Component& owner, Answer onRewardedVideoLoadComplete);
  static void UnSubscribeOnRewardedVideoLoaded(Component& owner);
  /// `onComplete` takes true if the video was watched to its end.
  static void ShowRewardedVideo(Component& owner, Answer onComplete, std::string_view rewardedType);

 private:
  void OnCreate() override { object().KeepAcrossLoads(); }
};

}  // namespace dorvent::core
