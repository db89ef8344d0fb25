#pragma once

#include <vector>

#include "engine/ui/modifiers.h"

namespace dorvent::engine::ui {

class Canvas;
class Graphic;
class PointerHandler;
class Sketch;

/// What one canvas shows and what of it takes input, from back to front, as it is at this moment.
/// It holds pointers, so it must be dropped before the scene changes.
class Layer final {
 public:
  enum class For { Drawing, Input };

  /// A graphic or a handler.
  struct Item {
    const Element* element = nullptr;
    const Graphic* graphic = nullptr;
    Area area;  ///< In its object's space.
    Inherited inherited;
    int mask = -1;

    bool TakesInput() const;
  };

  Layer(const Canvas& canvas, const Mat4& worldToClip, For purpose);

  /// The layers of all active canvases, from back to front.
  static std::vector<Layer> All();

  const std::vector<Item>& items() const { return items_; }
  /// Whether a screen point is in the item's rectangle and not masked off.
  bool Contains(const Item& item, Vec2 screenPoint) const;
  /// The part of the screen that holds what is not masked off of an area of the item.
  Area ScreenBounds(const Item& item, const Area& area) const;
  /// Whether nothing behind the layer can be seen.
  bool FillsScreen() const;
  void Draw(Sketch& sketch) const;

 private:
  struct Window {
    Area area;
    float radius = 0;
    Mat4 toClip;
    int outer = -1;
  };

  /// Applies the object's own components. False if nothing of it can be seen.
  bool Enter(const Object& object, Inherited& inherited) const;
  bool EnterFromRoot(const Object& root, const Object& object, Inherited& inherited) const;
  void Gather(const Object& object, const Inherited& inherited, int mask);

  For purpose_;
  std::vector<Item> items_;
  std::vector<Window> masks_;
};

}  // namespace dorvent::engine::ui
