#pragma once

#include "pets/introduction/introduction_steps.h"

namespace dorvent::pets::avatar_v2 {

/// Guides the first visit to the second generation's pet screen: feed the pet a bucket, confirm
/// its level-up, and leave. Each step shakes its button and points a hand at it after a while,
/// unless the player has acted.
class AvatarIntroductionTutorial final : public IntroductionSteps {
 public:
  /// Resolved when the introduction is complete.
  Promise StartTutorial() override;

  Handle<Object> _accessoryHolder;
  /// The strip's content.
  Handle<Object> _eggItemHolder;

 private:
  void OnFed() override;

  Promise FeedStep();
  Promise LevelUpStep();
  Promise ExitStep();
  Promise Complete();
  void ShowStripItems(bool show);
  void ShowParent(const Handle<Object>& object, bool show);
};

}  // namespace dorvent::pets::avatar_v2
