/*
 * Builds each pet's save names from its index, so pet 2 keeps its level under AvatarSet2Level, and
 * starts with only pet 0 unlocked.
 */
#include "core/values/pet_values.h"

#include <fmt/format.h>

#include "engine/scene/shared.h"

namespace dorvent::core {

PetSetValues::PetSetValues(int index)
    : isUnlocked(fmt::format("AvatarSet{}IsUnlocked", index), index == 0, Savable::Yes),
      unlockOrder(fmt::format("AvatarSet{}UnlockOrder", index), 0, Savable::Count),
      level(fmt::format("AvatarSet{}Level", index), 1, Savable::Count) {}

PetValues& PetState() {
  return Shared<PetValues>();
}

}  // namespace dorvent::core
