/*
 * Supplies the pieces that the placeholder screens share: lasting canvases, the advert card and
 * its mark, the titled dialog, and the link from a button to a modal ending. Both kinds of canvas
 * come from one helper and differ only in their sort order.
 */
#include "corvane/screens/parts.h"

namespace dorvent::corvane {
namespace {

// Must stay below kModalOrder, or an advert in a slot would cover a modal screen.
constexpr int kSlotOrder = 30000;
constexpr int kModalOrder = 31000;
constexpr Color kCardTop = Color::Hex(0x41569b);
constexpr float kDialogWidth = 900;

ui::CanvasWidget NewLastingCanvas(std::string name, int sortOrder) {
  const auto canvas = ui::ScreenCanvas(std::move(name), sortOrder, ui::Theme::MadeOver());
  canvas.object().KeepAcrossLoads();
  return canvas;
}

}  // namespace

Object& NewModalCanvas(std::string name) {
  return NewLastingCanvas(std::move(name), kModalOrder);
}

ui::CanvasWidget NewSlotCanvas(std::string name) {
  return NewLastingCanvas(std::move(name), kSlotOrder);
}

ui::ImageWidget AdvertCard(Object& parent, float radius) {
  return ui::Box(parent, "Card", kCardTop, radius).Gradient(ui::kInk).Stretched();
}

void AdMark(Object& parent) {
  const auto pill =
      ui::Box(parent, "AdMark", ui::kGold, 12).Sized({62, 38}).At(ui::kTopLeft, {45, -33});
  ui::Label(pill, "Text", "AD", 26).Plain().Stretched();
}

ui::ImageWidget Dialog(Object& screen, std::string_view title, float height) {
  ui::Dimmer(screen);
  const auto panel = ui::Panel(screen, "Panel").Centered({kDialogWidth, height});
  ui::Title(panel, title);
  return panel;
}

// The handler keeps its own copy of `close`, so one ending can serve several buttons and the
// caller's may be gone by the time of the click.
void Ends(const ui::ButtonWidget& button, const ModalScreen::Ending& close, bool accepted) {
  button.OnClick(button.object(), [close, accepted] { close(accepted); });
}

}  // namespace dorvent::corvane
