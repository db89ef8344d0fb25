#pragma once

#include <vector>

#include "core/coins/wallet.h"
#include "core/events/game_event.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "pets/avatar_ui/avatar_reward_pop_up.h"
#include "pets/manager/pet_screen.h"
#include "pets/model/avatar.h"

namespace dorvent::pets {

/// The first generation's pet screen on the menu: the pet on its stage, fed by holding a button,
/// with a bar of its level's progress, the popup that offers an evolution and the one that pays it.
class AvatarUI final : public PetScreen<AvatarScreen> {
 public:
  pets::Avatar* Avatar() const { return _avatar.get(); }

  // What the pet asks of its screen.
  void SetBubbleEmoticons() override;
  void OnLevelUpButton() override;
  void UpdateLevelBar() override;
  Routine PopUpReward() override;

  /// Greys the feed button out while the pet cannot eat.
  void ActivateButton();
  void UpdateFoodText();
  void UpdateLevelBarOnStart();
  /// The feed button's press and release.
  void OnHoldFeed(bool onOff);
  /// Feeds the special food still owed, a bucket a batch.
  Routine FeedWithSpecialFood() override;
  void OnAvatarReadyToLevelUp();
  void PopUpLevelUp();
  static float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget);
  /// Back to the menu, with whatever is owed paid.
  void Close();

  Handle<Object> _holdToFeedButtonDisabled;
  Handle<ui::Text> _foodTextDisabled;
  Handle<ui::Image> _forkImage;
  Handle<ui::Image> _bubbleImageOnButton;
  Handle<Object> _glowEffect;
  float speedMultiplier = 1;
  Vec3 popUpScale{1};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPause(bool paused) override;

  bool CanEat() const;

  float _holdWaitTimer = 0;
  bool _hold = false;
};

}  // namespace dorvent::pets
