#pragma once

#include "gameplay/game_scene.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/catalogue/pet_catalogue.h"
#include "pets/manager/avatar_v1_controller.h"

namespace dorvent::pets::avatar_v2 {

/// The accessory row and its offer, and the three guides of the second generation's screen: the
/// introduction, the first egg and the first accessory, each with its hands and bindings.
void BuildAccessoriesAndTutorials(AvatarUI& screen, AvatarV1Controller& manager,
                                  const PetCatalogue& catalogue, GameScene& scene);

}  // namespace dorvent::pets::avatar_v2
