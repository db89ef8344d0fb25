/*
 * Looks up a world's displayed name under a key made from its asset name.
 */
#include "screens/worlds/world_title.h"

#include "core/localization/localized.h"
#include "gameplay/level/world_holder.h"

namespace dorvent::screens {

ui::Words WorldTitle(const gameplay::WorldHolder& world) {
  return Localized("world.name." + world.assetName);
}

}  // namespace dorvent::screens
