#pragma once

#include "pets/manager/avatar_v1_controller.h"
#include "pets/model/avatar.h"

namespace dorvent::pets {

/// What the pets' tests build first: under "Pets", a manager with the simplified requirements,
/// and the pet that it manages.
struct PetRig {
  Object* root = nullptr;
  Object* petObject = nullptr;
  Handle<AvatarV1Controller> manager;
  Handle<Avatar> avatar;
};

PetRig NewPetRig();

/// A new set of stages for the pet, bound to the stored values of that set.
AvatarModelSets& AddPetSet(Avatar& avatar, int set);

}  // namespace dorvent::pets
