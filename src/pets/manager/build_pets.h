#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::pets {

/// The pet manager with its calculator, the pet on its stage with every stage of assets/pets.json,
/// its screen, the menu's button, the food counter, the new-pet eggs and the introduction, while a
/// first-generation pet switch is on; the same for the second generation while only its switch
/// is on.
void BuildPets(GameScene& scene);

}  // namespace dorvent::pets
