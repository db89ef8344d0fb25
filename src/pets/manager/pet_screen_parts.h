#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pets/avatar_ui/avatar_level_up_pop_up.h"
#include "pets/avatar_ui/avatar_reward_pop_up.h"
#include "pets/manager/food_counter_view.h"
#include "pets/manager/pet_screen_fields.h"

// The pieces that both generations' pet screens are built of, each placed as its screen wants.

namespace dorvent::pets {

/// The level line, and the bar from the level to the next with the next stage's icon; returns the
/// way out, for the screen to listen to.
ui::Button& AddLevelBar(Object& canvas, PetScreenFields& screen);

/// The rays and the glow of an evolution, and the bubble beside the pet with its face, drawn
/// `emoticonSize` across.
void AddAroundThePet(Object& canvas, PetScreenFields& screen, float emoticonSize);

/// The cheer of a full bucket, at that size and place.
void AddCheer(Object& canvas, PetScreenFields& screen, Vec2 size, Vec2 at, float textSize);

/// Fills an evolution popup's panel: the stages of the set along a bar with their levels, and the
/// stage shown beside the one to come. `raise` lifts them all, to make room below.
void AddEvolutionStages(Object& panel, AvatarLevelUpPopUp& popup, float raise);

/// The evolution reward's pill, hidden, at an offset from that point of the canvas.
AvatarRewardPopUp& AddRewardPopUp(Object& canvas, Vec2 anchor, Vec2 offset,
                                  const std::string& amount);

/// The food counter's places, on the menu between the strip of worlds and the left column of
/// badges and in the level under its progress bar, its holder, which starts on the menu's place,
/// and its pieces of food.
void AddFoodCounterParts(Object& canvas, FoodCounterView& counter);

}  // namespace dorvent::pets
