/*
 * Compares the count only on enabling, so a third key gained later invokes nothing until then.
 */
#include "progression/chest_room/check_for_keys.h"

#include "progression/chest_room/chestroom_controller.h"

namespace dorvent::progression {

void CheckForKeys::OnEnable() {
  if (chestKeys && chestKeys->Value == ChestroomController::kMostKeys) ONChestPageOpen.Invoke();
}

}  // namespace dorvent::progression
