#pragma once

#include "gameplay/game_scene.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/catalogue/pet_catalogue.h"

namespace dorvent::pets {

class AvatarV1Controller;

/// The second generation's screen with the pet on its stage, its strip of pets, the egg offer and
/// the popups, the menu's button, the egg of the first pet, the food counter and the win screen's
/// bonus panel, handed to the manager. The accessory row is an empty holder,
/// `_avatarAccessoryUIItemHolder` under `_accessoriesHolder`, for the accessories to fill.
avatar_v2::AvatarUI& BuildSecondGeneration(GameScene& scene, AvatarV1Controller& manager,
                                           const PetCatalogue& catalogue);

}  // namespace dorvent::pets
