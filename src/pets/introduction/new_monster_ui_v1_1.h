#pragma once

#include "pets/manager/pet_screens.h"

namespace dorvent::pets {

/// The other new-pet screen: a card with the egg grows in on the menu, and one tap opens the egg.
class NewMonsterUI_v1_1 final : public EggScreen {
 public:
  /// Resolved once the card has grown in.
  Promise ShowAndPlay() override;
  Promise ClosePromise() override { return closePromise; }
  Promise WaitForCloseClicked() { return closePromise; }
  /// The egg's button.
  void TapToOpenButton();
  /// Resolved once the card has shrunk away.
  Promise Hide() override;

  Handle<Object> _eggObject;
  /// What grows in and shrinks away: the screen's own object.
  Handle<Object> _holder;
  Promise closePromise = Promise::Resolved();
};

}  // namespace dorvent::pets
