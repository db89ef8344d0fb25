/*
 * Each step here is a pair: a ListenFor method makes a new promise, shakes the button and
 * schedules the hand, and a PromiseFilled method resolves that promise and clears the cues away.
 * The filling methods can be called with nothing pending, so they check before resolving. All
 * steps share one coroutine handle and one pressed flag, so only one step may be listening at a
 * time.
 */
#include "pets/introduction/introduction_steps.h"

#include "engine/scene/time.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/avatar.h"
#include "pets/tutorials/tutorial_steps.h"

namespace dorvent::pets {
namespace {

constexpr float kHandSeconds = 3;
constexpr std::string_view kFeedShake = "_feedButtonTweener";
constexpr std::string_view kLevelUpShake = "_levelUpButtonTweener";
constexpr std::string_view kExitShake = "_exitButtonTweener";

}  // namespace

void IntroductionSteps::Begin() {
  _isTutorialActive = true;
  _promiseTimer.Clear();
  // With the controller's start flag down, OpenAvatarScreen returns early and does not start the
  // introduction again.
  if (const auto manager = AvatarV1Controller::Instance()) manager->SetTutorialStart(false);
}

Promise IntroductionSteps::Wait(float seconds) {
  return _promiseTimer.WaitFor(seconds);
}

Promise IntroductionSteps::ListenForFeed() {
  _feedPromise = Promise();
  AvatarNews().OnFull.Add(this, &IntroductionSteps::FeedPromiseFilled);
  if (_feedButton) ShakeUntilDone(*_feedButton, kFeedShake);
  _co = StartRoutine(ShowHand(_foodButtonHand, kHandSeconds));
  return _feedPromise;
}

void IntroductionSteps::FeedPromiseFilled() {
  AvatarNews().OnFull.Remove(this, &IntroductionSteps::FeedPromiseFilled);
  // The coroutine is stopped only while this step is pending; later, the shared handle may already
  // belong to the next step's hand.
  if (_feedPromise.pending()) {
    _co.Stop();
    _feedPromise.Resolve();
  }
  Show(_foodButtonHand, false);
  _isButtonPressed = false;
  StopShake(kFeedShake);
  Show(_tutorialObject, false);
  OnFed();
}

Promise IntroductionSteps::ListenForLevelUp() {
  _levelUpClickPromise = Promise();
  // A press left over from feeding would otherwise keep this step's hand from coming up, since
  // ShowHand tests the flag.
  _isButtonPressed = false;
  if (_levelUpButton) ShakeUntilDone(*_levelUpButton, kLevelUpShake);
  _co = StartRoutine(ShowHand(_evolveButtonHand, kHandSeconds));
  return _levelUpClickPromise;
}

void IntroductionSteps::LevelUpPromiseFilled() {
  if (!_isTutorialActive) return;
  if (_levelUpClickPromise.pending()) {
    _co.Stop();
    _levelUpClickPromise.Resolve();
  }
  Show(_dimEvolve, false);
  Show(_tutorialObject, false);
  StopShake(kLevelUpShake);
  Show(_evolveButtonHand, false);
  _isButtonPressed = false;
}

Promise IntroductionSteps::ListenForExit() {
  _exitClickPromise = Promise();
  Show(_exitButton, true);
  if (_exitButton) ShakeUntilDone(*_exitButton, kExitShake);
  _co = StartRoutine(ShowHand(_closeButtonHand, kHandSeconds));
  return _exitClickPromise;
}

void IntroductionSteps::ExitPromiseFilled() {
  if (!_isTutorialActive) return;
  if (_exitClickPromise.pending()) {
    _co.Stop();
    _exitClickPromise.Resolve();
  }
  Show(_closeButtonHand, false);
  _isButtonPressed = false;
  StopShake(kExitShake);
}

Routine IntroductionSteps::ShowHand(Handle<Object> hand, float waitTime) {
  co_await Seconds(waitTime);
  // Tested after the wait, so that a press made during it counts.
  if (!_isButtonPressed) Show(hand, true);
}

void IntroductionSteps::ButtonPressed() {
  _isButtonPressed = true;
  _co.Stop();
  Show(_foodButtonHand, false);
}

void IntroductionSteps::OnEnable() {
  if (!_isTutorialActive) Show(_tutorialObject, false);
}

void IntroductionSteps::Update() {
  // The waits stand still while this component gets no updates, and they end with the tutorial.
  if (_isTutorialActive) _promiseTimer.Update(Time::Delta());
}

}  // namespace dorvent::pets
