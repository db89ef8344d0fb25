#pragma once

#include "engine/ui/kit.h"

namespace dorvent::screens {

class WinScreen;

// Buttons for an offer on the win screen. `offer` must fill the screen.

/// In the video slot's place.
ui::ButtonWidget AddClaimButton(Object& offer, const WinScreen& screen, std::string name,
                                ui::Words words);
/// "No, thanks", in the continue button's place.
ui::ButtonWidget AddDeclineButton(Object& offer, const WinScreen& screen);
/// An empty rectangle in the meter slot's place.
Object& AddMeterPlace(Object& offer, const WinScreen& screen);

}  // namespace dorvent::screens
