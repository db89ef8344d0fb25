#include "pets/tutorials/avatar_introduction_tutorial.h"

#include "engine/scene/time.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/avatar.h"
#include "pets/tutorials/tutorial_steps.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kHandSeconds = 3;
constexpr float kBeforeLevelUpSeconds = 1.5f;
/// The evolution and its reward play meanwhile.
constexpr float kBeforeExitSeconds = 8.5f;
constexpr std::string_view kFeedShake = "_feedButtonTweener";
constexpr std::string_view kLevelUpShake = "_levelUpButtonTweener";
constexpr std::string_view kExitShake = "_exitButtonTweener";

Handle<ui::Button> ButtonOf(const Handle<Object>& object) {
  return object ? object->GetComponent<ui::Button>() : nullptr;
}

}  // namespace

Promise AvatarIntroductionTutorial::StartTutorial() {
  _isTutorialActive = true;
  _promiseTimer.Clear();
  if (const auto manager = AvatarV1Controller::Instance()) manager->SetTutorialStart(false);
  return FeedStep()
      .Then(*this, [this] { return _promiseTimer.WaitFor(kBeforeLevelUpSeconds); })
      .Then(*this, [this] { return LevelUpStep(); })
      .Then(*this, [this] { return _promiseTimer.WaitFor(kBeforeExitSeconds); })
      .Then(*this, [this] { return ExitStep(); })
      .Then(*this, [this] { return Complete(); });
}

void AvatarIntroductionTutorial::ShowStripItems(bool show) {
  if (!_eggItemHolder) return;
  for (int child = 1; child < _eggItemHolder->childCount(); ++child) {
    _eggItemHolder->child(child).SetActive(show);
  }
}

void AvatarIntroductionTutorial::ShowParent(const Handle<Object>& object, bool show) {
  if (object && object->parent()) object->parent()->SetActive(show);
}

Promise AvatarIntroductionTutorial::FeedStep() {
  _feedPromise = Promise();
  AvatarNews().OnFull.Add(this, &AvatarIntroductionTutorial::FeedPromiseFilled);
  Show(_emoticonBubble, false);
  ShowStripItems(false);
  Show(_accessoryHolder, false);
  Show(_exitButton, false);
  Show(_specialFoodButton, false);
  Show(_moneyObject, false);
  // The level-up popup comes up while the tutorial still waits: a confirm taken then would leave
  // the tutorial waiting for it, with the way out hidden.
  SetInteractable(ButtonOf(_levelUpButton), false);
  if (_feedButton) ShakeUntilDone(*_feedButton, kFeedShake);
  _co = StartRoutine(ShowHand(_foodButtonHand, kHandSeconds));
  return _feedPromise;
}

void AvatarIntroductionTutorial::FeedPromiseFilled() {
  AvatarNews().OnFull.Remove(this, &AvatarIntroductionTutorial::FeedPromiseFilled);
  if (_feedPromise.pending()) {
    _co.Stop();
    _feedPromise.Resolve();
  }
  Show(_foodButtonHand, false);
  _isButtonPressed = false;
  StopShake(kFeedShake);
  Show(_tutorialObject, false);
  ShowParent(_feedButton, false);
}

Promise AvatarIntroductionTutorial::LevelUpStep() {
  _levelUpClickPromise = Promise();
  _isButtonPressed = false;
  SetInteractable(ButtonOf(_levelUpButton), true);
  if (_levelUpButton) ShakeUntilDone(*_levelUpButton, kLevelUpShake);
  _co = StartRoutine(ShowHand(_evolveButtonHand, kHandSeconds));
  return _levelUpClickPromise;
}

void AvatarIntroductionTutorial::LevelUpPromiseFilled() {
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

Promise AvatarIntroductionTutorial::ExitStep() {
  _exitClickPromise = Promise();
  Show(_exitButton, true);
  ShowParent(_specialFoodButton, false);
  if (_exitButton) ShakeUntilDone(*_exitButton, kExitShake);
  _co = StartRoutine(ShowHand(_closeButtonHand, kHandSeconds));
  return _exitClickPromise;
}

void AvatarIntroductionTutorial::ExitPromiseFilled() {
  if (!_isTutorialActive) return;
  if (_exitClickPromise.pending()) {
    _co.Stop();
    _exitClickPromise.Resolve();
  }
  Show(_closeButtonHand, false);
  _isButtonPressed = false;
  StopShake(kExitShake);
}

Promise AvatarIntroductionTutorial::Complete() {
  _isTutorialActive = false;
  ShowStripItems(true);
  ShowParent(_specialFoodButton, true);
  ShowParent(_feedButton, true);
  Show(_accessoryHolder, true);
  Show(_emoticonBubble, true);
  Show(_tutorialObject, false);
  Show(_exitButton, true);
  Show(_specialFoodButton, true);
  Show(_moneyObject, true);
  return Promise::Resolved();
}

Routine AvatarIntroductionTutorial::ShowHand(Handle<Object> hand, float waitTime) {
  co_await Seconds(waitTime);
  if (!_isButtonPressed) Show(hand, true);
}

void AvatarIntroductionTutorial::ButtonPressed() {
  _isButtonPressed = true;
  _co.Stop();
  Show(_foodButtonHand, false);
}

void AvatarIntroductionTutorial::OnEnable() {
  if (!_isTutorialActive) Show(_tutorialObject, false);
}

void AvatarIntroductionTutorial::Update() {
  if (_isTutorialActive) _promiseTimer.Update(Time::Delta());
}

}  // namespace dorvent::pets::avatar_v2
