#include "progression/chest_room/check_for_keys.h"

namespace dorvent::progression {

void CheckForKeys::OnEnable() {
  if (chestKeys && chestKeys->Value == kFullKeys) ONChestPageOpen.Invoke();
}

}  // namespace dorvent::progression
