#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "pets/catalogue/pet_catalogue.h"

namespace dorvent::pets {

/// Puts every accessory, hidden, on its point of the stage, in the order of the table.
void AddAccessories(Object& stage, const PetStage& entry,
                    const std::vector<PetAccessory>& accessories);

}  // namespace dorvent::pets
