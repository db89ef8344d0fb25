#pragma once

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "liveops/cards/card_types.h"

namespace dorvent::core {
class AnimationSequenceController;
}

namespace dorvent::liveops {

class ChooseRewardView;

/// The daily rewards' screen of cards: a canvas of its own over the calendar, with an input blocker
/// that the picker raises while a video or an animation plays.
class ChooseRewardScreen final : public Component {
 public:
  /// Showing resolves once the cards are in; hiding resolves at once.
  Promise Show(bool show);
  /// Resolved whenever the picker is closed, however.
  Promise WaitUntilClose() const { return closePromise; }
  ChooseRewardView& ChooseRewardView() const { return *chooseRewardView; }
  /// From Show(true) until Show(false).
  bool IsShowing() const { return isShowing; }

  Handle<Object> blocker;
  Handle<liveops::ChooseRewardView> chooseRewardView;
  Handle<core::AnimationSequenceController> animationSequenceController;
  Promise closePromise;
  bool isShowing = false;

 private:
  void OnBlock(bool block);
  void OnClose(CloseTypes type);
  void Unsubscribe();
};

}  // namespace dorvent::liveops
