#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/palette.h"
#include "engine/ui/words.h"

namespace dorvent::engine::ui {

struct TextLook {
  Words words;
  TextFormat format;          ///< By default one centred line that shrinks to fit the rectangle.
  float outline = 0;          ///< In ems; at most about 0.2.
  float shadow = 0;           ///< How far a copy of the outline drops, in ems.
  Color outlineColor = kInk;  ///< Fades with the colour's alpha.
};

/// A label. Nothing is shaped until it is drawn or measured.
class Text final : public Graphic, public TextLook {
 public:
  const std::string& text() const { return words.text(); }
  void SetText(Words text) { words = std::move(text); }

  /// What the letters take up now, in the object's space.
  Area TextArea() const;
  /// The size that the text would need without shrinking; if it wraps, at the present width.
  Vec2 PreferredSize() const;

  void Draw(Sketch& sketch, const Area& area) const override;
  void CopyLookTo(Object& copy) const override;

 private:
  struct Typeset {
    std::string text;
    TextFormat format;
    Vec2 box;
    TextLayout layout;
  };

  const TextLayout& LayoutIn(Vec2 box) const;

  mutable std::optional<Typeset> typeset_;
};

}  // namespace dorvent::engine::ui
