#include "pets/introduction/avatar_introduction_tutorial.h"

#include "engine/animation/object_tweens.h"
#include "engine/scene/time.h"
#include "pets/manager/avatar_v1_controller.h"

namespace dorvent::pets {
namespace {

constexpr float kHandSeconds = 3;
constexpr float kBeforeLevelUpSeconds = 1.5f;
/// The evolution and its reward play meanwhile.
constexpr float kBeforeExitSeconds = 8.5f;
constexpr float kShakeSeconds = 1;
const Vec3 kShake{0, 0, 10};
constexpr std::string_view kFeedShake = "_feedButtonTweener";
constexpr std::string_view kLevelUpShake = "_levelUpButtonTweener";
constexpr std::string_view kExitShake = "_exitButtonTweener";

void Show(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

Promise AvatarIntroductionTutorial::StartTutorial() {
  _isTutorialActive = true;
  _promiseTimer.Clear();
  levelUpStep_ = false;
  levelUpConfirmed_ = false;
  if (const auto manager = AvatarV1Controller::Instance()) manager->SetTutorialStart(false);
  return DimExceptFoodButton()
      .Then(*this, [this] { return WaitForFeed(); })
      .Then(*this, [this] { return _promiseTimer.WaitFor(kBeforeLevelUpSeconds); })
      .Then(*this, [this] { return DimExceptLevelUpButton(); })
      .Then(*this, [this] { return WaitForLevelUpClick(); })
      .Then(*this, [this] { return _promiseTimer.WaitFor(kBeforeExitSeconds); })
      .Then(*this, [this] { return DimExceptExitButton(); })
      .Then(*this, [this] { return WaitForExitClick(); })
      .Then(*this, [this] { return CompleteTutorial(); });
}

void AvatarIntroductionTutorial::Shake(Object& button, const std::string& id) {
  ShakeRotation(button, kShake, kShakeSeconds).SetLoops(Tween::kForever).SetId(id);
}

void AvatarIntroductionTutorial::StopHand() {
  _co.Stop();
}

Promise AvatarIntroductionTutorial::DimExceptFoodButton() {
  _feedPromise = Promise();
  AvatarNews().OnFull.Add(this, &AvatarIntroductionTutorial::FeedPromiseFilled);
  Show(_emoticonBubble, false);
  Show(_exitButton, false);
  Show(_specialFoodButton, false);
  Show(_moneyObject, false);
  Show(_tutorialObject, true);
  if (_feedButton) Shake(*_feedButton, std::string(kFeedShake));
  _co = StartRoutine(ShowHand(_foodButtonHand, kHandSeconds));
  return Promise::Resolved();
}

Promise AvatarIntroductionTutorial::WaitForFeed() {
  return _feedPromise;
}

void AvatarIntroductionTutorial::FeedPromiseFilled() {
  AvatarNews().OnFull.Remove(this, &AvatarIntroductionTutorial::FeedPromiseFilled);
  if (_feedPromise.pending()) {
    StopHand();
    _feedPromise.Resolve();
  }
  Show(_foodButtonHand, false);
  _isButtonPressed = false;
  RewindTweens(kFeedShake);
  Show(_tutorialObject, false);
}

Promise AvatarIntroductionTutorial::DimExceptLevelUpButton() {
  _levelUpClickPromise = Promise();
  levelUpStep_ = true;
  _isButtonPressed = false;
  if (levelUpConfirmed_) {
    LevelUpPromiseFilled();
    return Promise::Resolved();
  }
  if (_levelUpButton) Shake(*_levelUpButton, std::string(kLevelUpShake));
  _co = StartRoutine(ShowHand(_evolveButtonHand, kHandSeconds));
  return Promise::Resolved();
}

Promise AvatarIntroductionTutorial::WaitForLevelUpClick() {
  return _levelUpClickPromise;
}

void AvatarIntroductionTutorial::LevelUpPromiseFilled() {
  if (!_isTutorialActive) return;
  if (!levelUpStep_) {
    levelUpConfirmed_ = true;
    return;
  }
  if (_levelUpClickPromise.pending()) {
    StopHand();
    _levelUpClickPromise.Resolve();
  }
  Show(_dimEvolve, false);
  Show(_tutorialObject, false);
  RewindTweens(kLevelUpShake);
  Show(_evolveButtonHand, false);
  _isButtonPressed = false;
}

Promise AvatarIntroductionTutorial::DimExceptExitButton() {
  _exitClickPromise = Promise();
  Show(_exitButton, true);
  if (_exitButton) Shake(*_exitButton, std::string(kExitShake));
  _co = StartRoutine(ShowHand(_closeButtonHand, kHandSeconds));
  return Promise::Resolved();
}

Promise AvatarIntroductionTutorial::WaitForExitClick() {
  return _exitClickPromise;
}

void AvatarIntroductionTutorial::ExitPromiseFilled() {
  if (!_isTutorialActive) return;
  if (_exitClickPromise.pending()) {
    StopHand();
    _exitClickPromise.Resolve();
  }
  Show(_closeButtonHand, false);
  _isButtonPressed = false;
  RewindTweens(kExitShake);
}

Promise AvatarIntroductionTutorial::CompleteTutorial() {
  _isTutorialActive = false;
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
  StopHand();
  Show(_foodButtonHand, false);
}

void AvatarIntroductionTutorial::OnEnable() {
  if (!_isTutorialActive) Show(_tutorialObject, false);
}

void AvatarIntroductionTutorial::Update() {
  if (_isTutorialActive) _promiseTimer.Update(Time::Delta());
}

}  // namespace dorvent::pets
