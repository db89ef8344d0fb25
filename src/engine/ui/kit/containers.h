#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/kit/decorations.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_view.h"

namespace dorvent::engine::ui {

struct CanvasWidget final : WidgetOf<CanvasWidget, Canvas> {
  using WidgetOf::WidgetOf;

  /// Neither drawn nor tappable, while its objects stay active.
  CanvasWidget Disabled(bool disabled = true) const;
};

/// An overlay canvas; inside another canvas, a part of it with a switch of its own (see
/// Canvas::sortOrder). With no theme it takes that of its parents, else the default. An outermost
/// canvas is posed by the screen: to scale or move all of it, put a Node inside.
CanvasWidget ScreenCanvas(Object& parent, std::string name, std::optional<int> sortOrder = {},
                          std::optional<Theme> theme = {});
/// The same as a new root of the scene.
CanvasWidget ScreenCanvas(std::string name, std::optional<int> sortOrder = {},
                          std::optional<Theme> theme = {});
/// A canvas in the 3D world, `size` units large, each of which is `scale` world units.
CanvasWidget WorldCanvas(Object& parent, std::string name, Vec2 size, float scale = 0.01f);

/// An empty rectangle that fills its parent: for grouping, and for marking places.
Widget<> Node(Object& parent, std::string name);
/// Darkens the whole screen behind a popup, and stops fingers.
ImageWidget Dimmer(Object& parent, float alpha = 0.78f);
/// The opaque background of a full page. It stops fingers, and the scene behind is not drawn.
ImageWidget Backdrop(Object& parent);
/// A white card of 860 x 980 that stops fingers.
ImageWidget Panel(Object& parent, std::string name, std::optional<Theme> theme = {});
bool IsPanel(const Object& object);
/// Whether the object is a panel or lies anywhere inside one.
bool IsOnPanel(const Object& object);

struct LayoutWidget final : WidgetOf<LayoutWidget, Layout> {
  using WidgetOf::WidgetOf;

  // See LayoutRules.
  LayoutWidget Aligned(Vec2 alignment) const {
    return After((*this)->EditRules().alignment = alignment);
  }
  LayoutWidget Padded(Margins padding) const {
    return After((*this)->EditRules().padding = padding);
  }
  LayoutWidget SharingSpace() const { return After((*this)->EditRules().shareSpace = true); }
  LayoutWidget FittingContent() const { return After((*this)->EditRules().fitContent = true); }
};

// These fill their parent and gather their children in the middle.
LayoutWidget Row(Object& parent, std::string name, float spacing = 24);
LayoutWidget Column(Object& parent, std::string name, float spacing = 24);
LayoutWidget Grid(Object& parent, std::string name, int columns, Vec2 cellSize, float spacing = 20);

struct ScrollWidget final : WidgetOf<ScrollWidget, ScrollView> {
  /// The parent for the items. It grows with them.
  LayoutWidget content;
};

// These fill their parent and mask their content.
ScrollWidget ScrollRow(Object& parent, std::string name, float spacing = 20);
ScrollWidget ScrollColumn(Object& parent, std::string name, float spacing = 20);
ScrollWidget ScrollGrid(Object& parent, std::string name, int columns, Vec2 cellSize,
                        float spacing = 20);

struct ListWidget final : WidgetOf<ListWidget, RecycledList> {
  using WidgetOf::WidgetOf;
};

/// Fills its parent: a masked column of `pitch`-high rows, of which only those in sight are made,
/// with a scroll bar along its right edge in the colour given.
ListWidget RecycledColumn(Object& parent, std::string name, float pitch, Color barColor);

}  // namespace dorvent::engine::ui
