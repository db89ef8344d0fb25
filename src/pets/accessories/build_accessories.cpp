/*
 * Hangs a hidden model of every accessory on a stage, under a holder of its own, so that the
 * sibling index AvatarAccessory answers with is the place in the table.
 */
#include "pets/accessories/build_accessories.h"

#include <algorithm>

#include "engine/render/spawn_model.h"
#include "pets/accessories/avatar_accessory.h"

namespace dorvent::pets {

void AddAccessories(Object& stage, const PetStage& entry,
                    const std::vector<PetAccessory>& accessories) {
  // Under the pose, so that an accessory bobs and turns with the pet.
  const Handle<Object> pose = stage.FindDescendant("Pose");
  Object& holder = (pose ? *pose : stage).AddChild("Accessories");
  for (const PetAccessory& accessory : accessories) {
    const auto point = std::ranges::find(entry.accessories, accessory.point, &AccessoryPoint::name);
    Object& worn = holder.AddChild(accessory.name);
    // An accessory whose point this stage does not name keeps the position a new child starts
    // with.
    if (point != entry.accessories.end()) worn.SetLocalPosition(point->at);
    SpawnModel(worn, accessory.model);
    worn.Add<AvatarAccessory>();
    worn.SetActive(false);
  }
}

}  // namespace dorvent::pets
