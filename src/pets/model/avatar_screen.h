#pragma once

#include "engine/animation/animator.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace dorvent::pets {

/// What the pet asks of the screen that shows it, in either generation.
class AvatarScreen : public Component {
 public:
  /// Shows on the bubbles whether the pet is hungry.
  virtual void SetBubbleEmoticons() = 0;
  /// Replays the texts that celebrate a full bucket.
  virtual void PlayTextAnimations() = 0;
  /// Raises the pet's level-up event, as the level-up button does.
  virtual void OnLevelUpButton() = 0;
  virtual void UpdateLevelBar() = 0;
  virtual void UpdateLevelBarIcon() = 0;
  /// Shows what an evolution paid, and pays it. Run by the pet.
  virtual Routine PopUpReward() = 0;
  /// Plays "evolve" while the pet changes.
  virtual Animator* EvolvingAnimator() = 0;
  /// The bubble beside the pet, hidden while it evolves.
  virtual Object* BubbleParent() = 0;
};

/// The second generation's screen, which also shows the strip of pets and their accessories.
class AvatarScreenV2 : public AvatarScreen {
 public:
  virtual void UpdateFillAmount() = 0;
  virtual void UpdateAvatarUIItem(int setIndex) = 0;
  /// Position 0 is no accessory.
  virtual void SelectAccessories(int position) = 0;
  virtual bool CheckForEggTutorial() = 0;
  virtual void ShowEvolutionBlocker(bool show) = 0;
  /// Unlocks the strip's eggs once every owned pet is grown.
  virtual void PlayStripUnlockAnimation() = 0;
};

}  // namespace dorvent::pets
