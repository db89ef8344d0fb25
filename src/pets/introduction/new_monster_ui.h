#pragma once

#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pets/manager/pet_screens.h"

namespace dorvent::pets {

/// The egg that a new pet hatches from after a won level: it grows in and wobbles, asks to be
/// tapped after a while, and opens at the tap.
class NewMonsterUI final : public EggScreen {
 public:
  /// Resolved once the egg is shown; the egg is opened when ClosePromise resolves.
  Promise ShowAndPlay() override;
  Promise ClosePromise() override { return closePromise; }
  Promise WaitForCloseClicked() { return closePromise; }
  void TapToOpen(bool show);
  /// The egg's button.
  void TapToOpenButton();
  Promise Hide() override;

  Handle<ui::Text> _tapToOpenTMP;
  Handle<Object> _eggObject;
  Handle<ui::Image> _banner;
  /// The banner's colour in the classic look.
  Color _oldBanner;
  Promise closePromise = Promise::Resolved();
  bool _isTapToOpenActive = false;
  float _tapToOpenWaitDuration = 3;
  int _maxClickToOpenEgg = 1;
  int _clickCounter = 0;

 private:
  Routine _TapToOpenText();
};

}  // namespace dorvent::pets
