/*
 * Sends each request for the promotional slot to one of two adverts. The choice is made anew on
 * each call.
 */
#include "screens/promo/promo_helper.h"

#include "corvane/corvane.h"
#include "screens/promo/native_square_controller.h"

namespace dorvent::screens {
namespace {

Handle<NativeSquareController> EnabledSquare() {
  // Null also when the square is switched off, so the callers need a single test.
  const auto square = NativeSquareController::Instance();
  return square && square->IsEnabled() ? square : nullptr;
}

}  // namespace

void PromoHelper::Show() {
  if (const auto square = EnabledSquare()) {
    square->Show();
  } else {
    Corvane::ShowCrossPromo();
  }
}

void PromoHelper::Hide() {
  if (const auto square = EnabledSquare()) {
    square->Hide();
  } else {
    Corvane::HideCrossPromo();
  }
}

}  // namespace dorvent::screens
