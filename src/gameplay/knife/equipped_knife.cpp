/*
 * Starts the template off with the same model that SpawnKnife uses.
 */
#include "gameplay/knife/equipped_knife.h"

#include "engine/render/spawn_model.h"

namespace dorvent::gameplay {

EquippedKnife::EquippedKnife()
    : model("chef", [](Object& root) { SpawnModel(root, "knives/chef"); }) {}

}  // namespace dorvent::gameplay
