/*
 * Gives the reward popup's coin its makeover look when it starts, if that feature is active.
 */
#include "pets/avatar_ui/avatar_reward_pop_up.h"

#include "screens/makeover/ui_makeover_manager.h"

namespace dorvent::pets {

void AvatarRewardPopUp::OnStart() {
  if (_coinImage && screens::UIMakeoverManager::IsFeatureActive()) {
    _coinImage->sprite = _uiMakeoverCoinSprite;
  }
}

}  // namespace dorvent::pets
