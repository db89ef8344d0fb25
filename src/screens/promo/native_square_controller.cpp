/*
 * Switches the native advert's object on and off, and reads from the remote configuration whether
 * that advert is enabled.
 */
#include "screens/promo/native_square_controller.h"

#include "core/config/remote_configuration.h"

namespace dorvent::screens {

bool NativeSquareController::IsEnabled() const {
  return Remote().NativeSquareConfig.IsEnabled;
}

void NativeSquareController::Show() {
  _nativeAd->object().SetActive(true);
}

void NativeSquareController::Hide() {
  _nativeAd->object().SetActive(false);
}

}  // namespace dorvent::screens
