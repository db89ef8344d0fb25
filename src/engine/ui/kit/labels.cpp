/*
 * Builds the kit's text pieces and dresses them once, in the theme found from their object upward,
 * so later theme changes leave them as they are. AddText makes each Text: Label sizes it from the
 * parent, and the screen pieces start from Label. On a plate, a resize callback keeps the label
 * inside the shape.
 */
#include "engine/ui/kit/labels.h"

#include "engine/ui/kit/containers.h"
#include "engine/ui/kit/decorations.h"

namespace dorvent::engine::ui {
namespace {

constexpr float kLineHeight = 1.3f;
constexpr float kWidestLabel = 980;

TextWidget AddText(Object& object, Words words, float size) {
  const Theme theme = ThemeOf(object);
  Text& text = object.Add<Text>();
  text.words = std::move(words);
  text.format.size = size;
  text.outline = theme.outline;
  text.shadow = 0.055f * theme.relief;
  return TextWidget(object);
}

/// A label that fills a coloured shape and grows with it.
TextWidget OnPlate(const ImageWidget& plate, Words words) {
  const TextWidget label = Label(plate, "Label", std::move(words), 200);
  // Margins follow the plate's height: at 64 they are 19.2 at the sides and 7.68 above and below,
  // plus the lip below. The lip is read only when this runs, so Raised has to come before OnPlate,
  // as in Title.
  FitToSize(plate.rect(), [rect = Handle<Rect>(label.rect()),
                           image = Handle<Image>(*plate)](Vec2 size) {
    if (rect)
      rect->Stretch({size.y * 0.3f, size.y * 0.12f, size.y * 0.3f, size.y * 0.12f + image->lip});
  });
  // Wraps the plate and not the label: `->` finds the Text beneath, while At and Sized act on the
  // plate.
  return TextWidget(plate);
}

}  // namespace

TextWidget TextWidget::Plain(Color color) const {
  (*this)->outline = 0;
  (*this)->shadow = 0;
  return Colored(color);
}

TextWidget TextWidget::OnColor() const {
  if (ThemeOf(object()).outlinesButtons) return self();
  (*this)->outline = 0;
  (*this)->shadow = 0.06f;
  return After((*this)->outlineColor = kInk.WithAlpha(0.4f));
}

TextWidget Label(Object& parent, std::string name, Words words, float size) {
  // Measured once: a parent 600 wide gives 540, while one of 1200, or no Rect at all, gives 980.
  const Handle<Rect> around = parent.GetComponentInParent<Rect>();
  const float width = around ? std::min(around->size().x * 0.9f, kWidestLabel) : kWidestLabel;
  return AddText(parent.AddChild(std::move(name)), std::move(words), size)
      .Sized({width, size * kLineHeight});
}

TextWidget Paragraph(Object& parent, std::string name, Words words, float size) {
  const TextWidget text = Label(parent, std::move(name), std::move(words), size).Plain().Wrapped();
  return text.Sized({text.rect().size().x * 0.95f, 3 * size * kLineHeight});
}

TextWidget Title(Object& parent, Words words, Color plate) {
  if (!IsPanel(parent)) return Label(parent, "Title", std::move(words), 100).At(kTop, {0, -270});
  // The plate's middle lies 6 below the panel's top edge, so 64 of its 140 units stand above it.
  const ImageWidget box = Box(parent, "Title", plate, 48).Raised(14).Across(kTop, -6, 140, 90);
  return OnPlate(box, std::move(words)).FontSize(72).OnColor();
}

TextWidget Chip(Object& parent, std::string name, Words words, Color color) {
  return OnPlate(Box(parent, std::move(name), color, kRound).Sized({220, 64}), std::move(words))
      .Plain(kWhite);
}

TextWidget WorldLabel(Object& parent, std::string name, Words words, float size) {
  const CanvasWidget canvas = WorldCanvas(parent, std::move(name), Vec2(20, kLineHeight) * size, 1);
  canvas->facesCamera = true;
  const TextWidget label = AddText(canvas, std::move(words), size);
  // Type keeps its size here, even where it is wider than the canvas, which is 20 times `size`.
  label->format.shrinkToFit = false;
  return label;
}

}  // namespace dorvent::engine::ui
