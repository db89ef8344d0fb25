#pragma once

#include <vector>

#include "core/coins/wallet.h"
#include "engine/animation/tween.h"
#include "engine/async/callbacks.h"
#include "engine/async/routine.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"
#include "pets/avatar_ui/avatar_reward_pop_up.h"
#include "pets/model/avatar.h"

// What both generations' pet screens do alike while they are open.

namespace dorvent::pets {

/// A picture drawn at random from those; none when there are none.
const ui::Sprite& DrawSprite(Random& random, const std::vector<ui::Sprite>& sprites);

/// Keeps the bubble beside the head of the stage shown, whichever stage it is: level with the
/// eyes, off to one side.
void PlaceBubbleBesidePet(Object* bubble, const Avatar* avatar);

/// Flies a food item to the mouth of the stage shown, turning and swelling on its way; on arrival
/// the item is gone, the stage shakes as it eats for `shakeSeconds`, and `arrived` runs. An item
/// that is not on a canvas arrives after the same time, through `owner`. Returns the flight.
Tween FlyFoodToPet(Component& owner, Object& item, const Handle<Avatar>& pet, float shakeSeconds,
                   Action arrived = {});

/// The next level's number, or the picture of the stage that it brings.
void ShowNextLevel(const Avatar& avatar, ui::Text* nextLevel, ui::Image* nextStage);

/// Plays the cheer of every animation under the object.
void PlayCheer(Object* texts);

/// Swings the popup of an evolution's reward in with `amount` on it, and out again a while later
/// as `reward` is counted in. Without a popup the reward is paid at once.
Routine PopUpEvolutionReward(Handle<AvatarRewardPopUp> popup, core::Payout& reward,
                             ui::Words amount);

}  // namespace dorvent::pets
