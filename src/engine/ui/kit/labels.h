#pragma once

#include "engine/ui/kit/widget.h"
#include "engine/ui/text.h"

namespace dorvent::engine::ui {

struct TextWidget final : WidgetOf<TextWidget, Text> {
  using WidgetOf::WidgetOf;

  TextWidget Colored(Color color) const { return After((*this)->color = color); }
  TextWidget Aligned(TextAlign align) const { return After((*this)->format.align = align); }
  TextWidget FontSize(float size) const { return After((*this)->format.size = size); }
  TextWidget Wrapped() const { return After((*this)->format.wrap = true); }
  /// For a coloured button or plate: in themes that do not outline those, a soft shadow instead.
  TextWidget OnColor() const;
  /// Without outline and shadow.
  TextWidget Plain(Color color = kInk) const;
};

/// Heavy white type with an ink outline. It starts in the middle of its parent, one line tall and
/// nearly as wide as the parent is now, and shrinks to fit.
TextWidget Label(Object& parent, std::string name, Words words, float size = 60);

/// Ink type for light panels, which wraps. It starts three lines tall.
TextWidget Paragraph(Object& parent, std::string name, Words words, float size = 46);

/// On a Panel, a plate astride its top edge; elsewhere a large label near the top.
TextWidget Title(Object& parent, Words words, Color plate = kBlue);

/// Short white text on a pill of 220 x 64, for timers, counts and "NEW".
TextWidget Chip(Object& parent, std::string name, Words words, Color color = kInk);

/// A label in the 3D world, on a canvas of its own that faces the camera. `size` is in world
/// units; move and scale the object like any other.
TextWidget WorldLabel(Object& parent, std::string name, Words words, float size = 1);

}  // namespace dorvent::engine::ui
