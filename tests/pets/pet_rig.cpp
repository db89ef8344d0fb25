/*
 * Builds the objects that the pet tests start from and ties each new set of stages to the stored
 * values of the same index.
 */
#include "pets/pet_rig.h"

#include "core/values/pet_values.h"

namespace dorvent::pets {

PetRig NewPetRig() {
  PetRig rig;
  Object& root = NewObject("Pets");
  rig.root = &root;
  Object& managerObject = root.AddChild("Manager");
  managerObject.Add<AvatarRequirementsCalculatorSimplified>();
  rig.manager = managerObject.Add<AvatarV1Controller>();
  rig.petObject = &root.AddChild("Pet");
  rig.avatar = rig.petObject->Add<Avatar>();
  rig.manager->_avatar = rig.avatar;
  return rig;
}

AvatarModelSets& AddPetSet(Avatar& avatar, int set) {
  AvatarModelSets& sets = avatar._avatarModelSets.emplace_back();
  // The set keeps pointers into the shared state, so a test that writes there changes what the pet
  // reads; the index must exist there.
  core::PetSetValues& values = PetState().sets[static_cast<std::size_t>(set)];
  sets._isUnlocked = &values.isUnlocked;
  sets._avatarUnlockOrder = &values.unlockOrder;
  sets._avatarSetLevel = &values.level;
  return sets;
}

}  // namespace dorvent::pets
