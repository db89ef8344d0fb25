/*
 * Builds what holds other elements: canvases, full sheets, panels, layouts and scrolling lists.
 * Most start from Node or Box, and the scrolling builders put a layout named "Content" inside a
 * node that Scrolling turns into the masked window. Panels carry a mark that IsPanel and IsOnPanel
 * look for, and other builders choose colours and offsets by it. Themes and marks are read while
 * children are built, so they have to be in place first.
 */
#include "engine/ui/kit/containers.h"

#include "engine/ui/scroll_bar.h"

namespace dorvent::engine::ui {
namespace {

// Holds no data: its presence on an object is what makes it a panel.
struct PanelMark final : Component {};

CanvasWidget AddScreenCanvas(Object& object, std::optional<int> sortOrder,
                             const std::optional<Theme>& theme) {
  object.Add<Canvas>().sortOrder = sortOrder;
  // Set before the widget is returned, so that whatever is built inside finds this theme. Without
  // one the object gets no theme of its own.
  if (theme) SetTheme(object, *theme);
  return CanvasWidget(object);
}

ImageWidget Sheet(Object& parent, std::string name, Color color) {
  const ImageWidget sheet = Box(parent, std::move(name), color, 0).Stretched().Blocking();
  sheet->bleeds = true;
  return sheet;
}

LayoutWidget AddLayout(Object& parent, std::string name, const LayoutRules& rules) {
  return LayoutWidget(Node(parent, std::move(name)).Add<Layout>(rules).object());
}

// The content must have a parent made just for it, since that parent becomes the window and gets
// the mask and the scroll view.
ScrollWidget Scrolling(const LayoutWidget& content) {
  Object& window = *content.object().parent();
  window.Add<Mask>();
  ScrollView& view = window.Add<ScrollView>();
  view.content = content.rect();
  // The layout's kind decides the direction: a row scrolls sideways, columns and grids scroll up
  // and down.
  view.horizontal = content->rules().kind == LayoutRules::Kind::Row;
  view.vertical = !view.horizontal;
  if (view.horizontal) {
    // The content spans the window across the scrolling direction and is pinned at its start, so
    // it grows towards the far end as items are added.
    content.Pivot(kMiddleLeft).Spanning(kBottomLeft, kTopLeft);
  } else {
    content.Pivot(kTop).Spanning(kTopLeft, kTopRight);
  }
  // The widget stands for the window, so sizing or moving it leaves the content alone; items
  // belong in the second member.
  return {WidgetOf<ScrollWidget, ScrollView>(window), content.Padded(12).FittingContent()};
}

}  // namespace

CanvasWidget CanvasWidget::Disabled(bool disabled) const {
  (*this)->SetEnabled(!disabled);
  return self();
}

CanvasWidget ScreenCanvas(Object& parent, std::string name, std::optional<int> sortOrder,
                          std::optional<Theme> theme) {
  return AddScreenCanvas(parent.AddChild(std::move(name)), sortOrder, theme);
}

CanvasWidget ScreenCanvas(std::string name, std::optional<int> sortOrder,
                          std::optional<Theme> theme) {
  return AddScreenCanvas(NewObject(std::move(name)), sortOrder, theme);
}

CanvasWidget WorldCanvas(Object& parent, std::string name, Vec2 size, float scale) {
  Object& object = parent.AddChild(std::move(name));
  object.Add<Canvas>(Canvas::Mode::World);
  // With a size of 1000 x 500 and a scale of 0.01, the canvas measures 10 x 5 world units.
  return CanvasWidget(object).Centered(size).Scaled(scale);
}

Widget<> Node(Object& parent, std::string name) {
  return Widget(parent.AddChild(std::move(name))).Stretched();
}

ImageWidget Dimmer(Object& parent, float alpha) {
  const ImageWidget dimmer = Sheet(parent, "Dimmer", kInk.WithAlpha(alpha));
  dimmer.Add<KeepsFullSize>();
  return dimmer;
}

ImageWidget Backdrop(Object& parent) {
  const Theme theme = ThemeOf(parent);
  return Sheet(parent, "Backdrop", theme.backdropTop).Gradient(theme.backdropBottom);
}

ImageWidget Panel(Object& parent, std::string name, std::optional<Theme> theme) {
  Object& object = parent.AddChild(std::move(name));
  // Must come before the radius and the lip are set, since both read the theme from this object.
  // Box would not do here, because it takes the roundness from the parent.
  if (theme) SetTheme(object, *theme);
  object.Add<PanelMark>();
  object.Add<Image>().SetRadius(60 * ThemeOf(object).roundness);
  return ImageWidget(object).Sized({860, 980}).Raised(16).Blocking();
}

// Looks at the object alone, unlike IsOnPanel, which also climbs through its parents.
bool IsPanel(const Object& object) {
  return static_cast<bool>(object.GetComponent<PanelMark>());
}

bool IsOnPanel(const Object& object) {
  return static_cast<bool>(object.GetComponentInParent<PanelMark>());
}

LayoutWidget Row(Object& parent, std::string name, float spacing) {
  return AddLayout(parent, std::move(name), {LayoutRules::Kind::Row, Vec2(spacing)});
}

LayoutWidget Column(Object& parent, std::string name, float spacing) {
  return AddLayout(parent, std::move(name), {LayoutRules::Kind::Column, Vec2(spacing)});
}

LayoutWidget Grid(Object& parent, std::string name, int columns, Vec2 cellSize, float spacing) {
  return AddLayout(parent, std::move(name),
                   {.kind = LayoutRules::Kind::Grid,
                    .spacing = Vec2(spacing),
                    .columns = columns,
                    .cellSize = cellSize});
}

ScrollWidget ScrollRow(Object& parent, std::string name, float spacing) {
  // The outer node takes the caller's name and becomes the window; the row inside it is the
  // content.
  return Scrolling(Row(Node(parent, std::move(name)), "Content", spacing));
}

ScrollWidget ScrollColumn(Object& parent, std::string name, float spacing) {
  return Scrolling(Column(Node(parent, std::move(name)), "Content", spacing));
}

ScrollWidget ScrollGrid(Object& parent, std::string name, int columns, Vec2 cellSize,
                        float spacing) {
  return Scrolling(Grid(Node(parent, std::move(name)), "Content", columns, cellSize, spacing));
}

// The window carries the mask, the scroll view and the list together. Its content is a bare node
// and not a Layout as in Scrolling, so no layout rules place the rows.
ListWidget RecycledColumn(Object& parent, std::string name, float pitch, Color barColor) {
  constexpr float kBarWidth = 14;
  constexpr float kBarInset = 6;
  const auto window = Node(parent, std::move(name)).Stretched();
  window.Add<Mask>();
  ScrollView& view = window.Add<ScrollView>();
  const auto content = Node(window, "Content").Pivot(kTop).Spanning(kTopLeft, kTopRight);
  view.content = content.rect();
  // The track first stretches along the right edge, 6 short of either end. A radius of half its
  // width rounds the ends fully at a roundness of 1.
  const auto track = Box(window, "ScrollBar", barColor.WithAlpha(0.18f), kBarWidth / 2)
                         .Spanning(kBottomRight, kTopRight, {0, kBarInset})
                         .Pivot(kRight);
  // Sets only the width and hands back the height that the stretching gave.
  track.rect().SetSize({kBarWidth, track.rect().size().y});
  // With the pivot on its right side, the bar lies between 6 and 20 units from the window's edge.
  track.rect().SetAnchoredPosition({-kBarInset, 0});
  ScrollBar& bar = track.Add<ScrollBar>();
  bar.view = view;
  bar.handle = Box(track, "Handle", barColor, kBarWidth / 2).rect();
  RecycledList& list = window.Add<RecycledList>();
  list.view = view;
  list.pitch = pitch;
  return ListWidget(window);
}

}  // namespace dorvent::engine::ui
