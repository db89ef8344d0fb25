#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace dorvent::engine::ui {

struct LayoutRules {
  enum class Kind { Row, Column, Grid };

  Kind kind = Kind::Row;
  Vec2 spacing;
  Margins padding;
  /// Where the children gather. A grid's cells fill from its top left all the same.
  Vec2 alignment = kCenter;
  int columns = 1;  ///< Of a grid.
  Vec2 cellSize;    ///< Given to a grid's children.
  /// A grid's last row, if it is short, sits in the middle under the full ones.
  bool centerLastRow = false;
  /// The children of a row or a column are resized to share its length equally.
  bool shareSpace = false;
  /// The rectangle takes the length of its content: a row's width, else its height.
  bool fitContent = false;
};

/// Places the active children that have a rectangle, in their order. It acts only when they, their
/// sizes or its own size change, so in between they can be moved freely.
class Layout final : public Element {
 public:
  explicit Layout(LayoutRules rules = {}) : rules_(rules) {}

  const LayoutRules& rules() const { return rules_; }
  /// For changing them: `layout.EditRules().spacing.x = 10`.
  LayoutRules& EditRules();
  /// Has the children placed again before anything next reads a rectangle.
  void Invalidate();

 private:
  friend void SettleLayouts();

  void OnAttach() override;
  void OnEnable() override { Invalidate(); }
  void OnChildrenChanged() override { Invalidate(); }

  void Arrange();
  std::vector<Area> LineCells(const std::vector<Rect*>& children) const;
  std::vector<Area> GridCells(const std::vector<Rect*>& children) const;

  LayoutRules rules_;
  bool stale_ = false;
};

/// Keeps its object out of its parent's layout.
class OutsideLayout final : public Component {};

/// Arranges the layouts that are due. Every frame and every read of a Rect does so; call it only to
/// read an Object's position in the frame in which its layout changed.
void SettleLayouts();

}  // namespace dorvent::engine::ui
