/*
 * Makes the parts that offers have in common and puts them where the win screen keeps its own
 * video slot, continue button and meter slot.
 */
#include "screens/multipliers/offer_buttons.h"

#include "core/localization/localized.h"
#include "screens/win/continue_button.h"
#include "screens/win/win_screen.h"

namespace dorvent::screens {
namespace {

Vec2 PlaceOf(Object& object) {
  // The place is copied when the part is built, so later moves of the slot are not followed. It is
  // relative to the parent, so the offer needs the same frame as the slots.
  return ui::RectOf(object).anchoredPosition();
}

}  // namespace

ui::ButtonWidget AddClaimButton(Object& offer, const WinScreen& screen, std::string name,
                                ui::Words words) {
  return ui::VideoButton(offer, std::move(name), std::move(words))
      .Sized({700, 200})
      .At(PlaceOf(*screen.videoSlot));
}

ui::ButtonWidget AddDeclineButton(Object& offer, const WinScreen& screen) {
  return ui::LinkButton(offer, "NoThanks", Localized("common.no_thanks"))
      .At(PlaceOf(screen.continueButton->object()));
}

Object& AddMeterPlace(Object& offer, const WinScreen& screen) {
  return ui::Node(offer, "Meter").Centered({860, 240}).At(PlaceOf(*screen.meterSlot));
}

}  // namespace dorvent::screens
