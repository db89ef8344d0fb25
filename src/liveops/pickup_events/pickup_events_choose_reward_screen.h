#pragma once

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "liveops/cards/card_types.h"

namespace dorvent::core {
class AnimationSequenceController;
}

namespace dorvent::liveops {

class ChooseRewardView;
class PickupEventsProgressView;
class PickupEventsSettingsModel;

/// The event's reward: its bar, which fills up, and then the card picker with the event's card.
class PickupEventsChooseRewardScreen final : public Component {
 public:
  /// Real seconds after the screen comes up before the menu's chrome makes way.
  static constexpr float kChromeDelay = 0.5f;

  /// Showing resolves once the picker has been closed; hiding is at once.
  Promise Show(bool show);
  /// From the show until the picker closes. The made-over menu keeps its chrome away meanwhile.
  bool IsShowing() const { return isShowing; }

  liveops::ChooseRewardView& ChooseRewardView() const { return *chooseRewardView; }
  PickupEventsProgressView& ProgressView() const { return *progressView; }

  Handle<PickupEventsProgressView> progressView;
  Handle<Object> blocker;
  Handle<liveops::ChooseRewardView> chooseRewardView;
  Handle<core::AnimationSequenceController> animationSequenceController;
  const PickupEventsSettingsModel* settings = nullptr;

 private:
  void OnDestroy() override;
  void OnBlock(bool block);
  void OnClose(CloseTypes type);
  void Unsubscribe();

  Promise closePromise;
  bool isShowing = false;
};

}  // namespace dorvent::liveops
