/*
 * Redraws the pet's picture and mood on the menu whenever the button is enabled.
 */
#include "pets/manager/pet_button.h"

#include "pets/avatar_ui/avatar_ui.h"

namespace dorvent::pets {

void PetButton::OnEnable() {
  if (!screen) return;
  screen->ChangeAvatarImageOnButton();
  screen->SetBubbleEmoticons();
}

}  // namespace dorvent::pets
