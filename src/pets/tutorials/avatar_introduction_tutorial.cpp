/*
 * Walks a first visit through feeding, levelling up and leaving, with everything else on the
 * screen hidden. The steps here set what is visible and what takes a tap, while the inherited
 * ListenFor calls supply the promises that the chain waits on. FeedStep hides parts, OnFed and
 * ExitStep hide more, and Complete shows them all again, so a part hidden in any step needs its
 * counterpart there.
 */
#include "pets/tutorials/avatar_introduction_tutorial.h"

#include "engine/ui/button.h"
#include "pets/tutorials/tutorial_steps.h"

namespace dorvent::pets::avatar_v2 {
namespace {

constexpr float kBeforeLevelUpSeconds = 1.5f;
/// The evolution and its reward play meanwhile.
constexpr float kBeforeExitSeconds = 8.5f;

// An empty handle gives an empty button, which SetInteractable passes over.
Handle<ui::Button> ButtonOf(const Handle<Object>& object) {
  return object ? object->GetComponent<ui::Button>() : nullptr;
}

}  // namespace

Promise AvatarIntroductionTutorial::StartTutorial() {
  Begin();
  return FeedStep()
      .Then(*this, [this] { return Wait(kBeforeLevelUpSeconds); })
      .Then(*this, [this] { return LevelUpStep(); })
      .Then(*this, [this] { return Wait(kBeforeExitSeconds); })
      .Then(*this, [this] { return ExitStep(); })
      .Then(*this, [this] { return Complete(); });
}

void AvatarIntroductionTutorial::ShowStripItems(bool show) {
  if (!_eggItemHolder) return;
  // Starts at 1, so the strip's first child is left alone: of three children, the second and third
  // are hidden or shown.
  for (int child = 1; child < _eggItemHolder->childCount(); ++child) {
    _eggItemHolder->child(child).SetActive(show);
  }
}

void AvatarIntroductionTutorial::ShowParent(const Handle<Object>& object, bool show) {
  // Acts on the object around the button, so the button's own active state is kept apart from it.
  if (object && object->parent()) object->parent()->SetActive(show);
}

Promise AvatarIntroductionTutorial::FeedStep() {
  Show(_emoticonBubble, false);
  ShowStripItems(false);
  Show(_accessoryHolder, false);
  Show(_exitButton, false);
  Show(_specialFoodButton, false);
  Show(_moneyObject, false);
  // The level-up popup comes up while the tutorial still waits: a confirm taken then would leave
  // the tutorial waiting for it, with the way out hidden.
  SetInteractable(ButtonOf(_levelUpButton), false);
  return ListenForFeed();
}

void AvatarIntroductionTutorial::OnFed() {
  ShowParent(_feedButton, false);
}

Promise AvatarIntroductionTutorial::LevelUpStep() {
  SetInteractable(ButtonOf(_levelUpButton), true);
  return ListenForLevelUp();
}

Promise AvatarIntroductionTutorial::ExitStep() {
  ShowParent(_specialFoodButton, false);
  return ListenForExit();
}

Promise AvatarIntroductionTutorial::Complete() {
  _isTutorialActive = false;
  ShowStripItems(true);
  // The special food is hidden twice, by itself in FeedStep and through its parent in ExitStep, so
  // both must be shown again for it to appear.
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

}  // namespace dorvent::pets::avatar_v2
