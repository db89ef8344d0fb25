#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect.h"

namespace dorvent::engine::ui {

class Sketch;

/// Something that is drawn in its object's rectangle while it is enabled. Its fields are only read
/// when it is drawn, so they can be written freely.
class Graphic : public Element {
 public:
  Color color;
  /// Stops fingers from reaching what is behind it, however transparent its own colour is.
  bool blocksInput = false;
  /// Where it touches the edge of the safe area, it goes on to the edge of the screen.
  bool bleeds = false;

  /// Must change nothing that the game can read.
  virtual void Draw(Sketch& sketch, const Area& area) const = 0;
  /// How far it hides what lies behind the whole of its rectangle, from 0 to 1.
  virtual float Cover() const { return 0; }

 protected:
  /// Adds a graphic of the same class and `Look` to a copy of the object.
  template <class T, class Look>
  T& AddCopy(Object& copy, const Look& look) const {
    T& graphic = copy.Add<T>();
    static_cast<Look&>(graphic) = look;
    graphic.color = color;
    graphic.bleeds = bleeds;
    graphic.SetEnabled(enabled());
    return graphic;
  }
};

}  // namespace dorvent::engine::ui
