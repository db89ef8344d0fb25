/*
 * Refreshes the menu button's pet picture and emoticon each time the button is enabled.
 */
#include "pets/avatar_v2/pet_button_v2.h"

#include "pets/avatar_v2/avatar_ui.h"

namespace dorvent::pets::avatar_v2 {

void PetButtonV2::OnEnable() {
  if (!screen) return;
  screen->ChangeAvatarImageOnButton();
  screen->SetBubbleEmoticons();
}

}  // namespace dorvent::pets::avatar_v2
