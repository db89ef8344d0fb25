#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"
#include "pets/catalogue/pet_catalogue.h"
#include "pets/introduction/new_monster_ui.h"
#include "pets/model/avatar.h"

namespace dorvent::pets {

/// What the texts of a full bucket play, on either generation's screen.
inline constexpr std::string_view kCheerState = "Cheer";

/// The pet's room, its camera and its light, and every stage of every set, under `holder`.
Avatar& BuildPet(Object& holder, const PetCatalogue& catalogue);
/// The rays and the glow of an evolution, on "Rays" and "Glow".
AnimatorController EvolvingAnimations();
/// The cheer that pops up and away after a full bucket.
AnimatorController CheerAnimations();
/// The egg that a new pet hatches from, hidden.
NewMonsterUI& BuildEggScreen();

}  // namespace dorvent::pets
