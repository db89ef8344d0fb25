#include "engine/animation/tween.h"
#include "pets/avatar_v2/avatar_ui.h"
#include "pets/manager/avatar_v1_controller.h"

// Keeping what the screen has shown as gained.

namespace dorvent::pets::avatar_v2 {

void AvatarUI::Close() {
  PayOwed();
  if (holder) holder->SetActive(false);
  if (AvatarV1Controller* manager = Manager()) manager->SaveGame();
}

void AvatarUI::PayOwed() {
  reward_.PayNow();
  // Food on its way has been taken from the stock already in the player's eyes: it arrives now.
  CompleteTweens(std::string_view(kFlyingFood));
}

void AvatarUI::OnPause(bool paused) {
  if (paused) PayOwed();
}

}  // namespace dorvent::pets::avatar_v2
