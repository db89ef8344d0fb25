#pragma once

#include "corvane/screens/screens.h"
#include "engine/ui/kit.h"

namespace dorvent::corvane {

/// A root that survives scene loads, above the game and beneath the modal screen.
ui::CanvasWidget NewSlotCanvas(std::string name);

/// A dark ground for a placeholder, of any size, unlike anything of the game's own.
ui::ImageWidget AdvertCard(Object& parent, float radius);
/// The small yellow "AD".
void AdMark(Object& parent);
/// A dimmed screen with a titled panel.
ui::ImageWidget Dialog(Object& screen, std::string_view title, float height);

/// Makes the button end the modal screen.
void Ends(const ui::ButtonWidget& button, const ModalScreen::Ending& close, bool accepted);

}  // namespace dorvent::corvane
