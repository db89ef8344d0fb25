#pragma once

#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::screens {

class UIMakeoverEndScreenController;

/// The way on from the win screen. It belongs on the object of a ui::Button; another button can
/// share it by binding its click to OnClick.
class ContinueButton final : public Component {
 public:
  /// Goes to the current step of the win screen, or else starts the flow.
  void OnClick();
  /// Plays the level's coins, shows the first of the closing screens that is due, and has the next
  /// level loaded. Only the first call in a level does anything.
  void ContinueGameFlow();
  /// Plays the coins without leaving the level, and is resolved a second later.
  Promise WaitUntilCoinsAreFinished();
  /// Saves and plays the coins. With `raiseEvent`, the next level follows them.
  void Continue(bool raiseEvent);

  std::vector<Handle<Object>> _objectsToDisable;
  std::vector<Handle<Object>> _objectsToDisableWithAnimation;
  bool isPiggybankButton = false;
  Handle<UIMakeoverEndScreenController> uiMakeoverEndScreenController;

 private:
  void RunFirstDueStep();
  /// The wait, and then the rest of the made-over coins.
  Promise PlayCoins();
  void OpenBossReward();
  void EnterPiggybank();
  void IntroducePet();
  void OfferNextWorld();
  void OpenGift();

  Promise _coinAnimationPromise = Promise::Resolved();
};

}  // namespace dorvent::screens
