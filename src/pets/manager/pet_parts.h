#pragma once

#include "engine/scene/object.h"
#include "pets/catalogue/pet_catalogue.h"
#include "pets/introduction/new_monster_ui.h"
#include "pets/model/avatar.h"

namespace dorvent::pets {

/// The pet's room, its camera and its light, and every stage of every set, under `holder`.
Avatar& BuildPet(Object& holder, const PetCatalogue& catalogue);
/// The egg that a new pet hatches from, hidden.
NewMonsterUI& BuildEggScreen();

}  // namespace dorvent::pets
