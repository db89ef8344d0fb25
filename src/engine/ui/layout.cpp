/*
 * Places children in rows, columns or grids. Invalidate puts a layout on a shared queue, and
 * SettleLayouts works through that queue in rounds. Arrange has LineCells or GridCells lay out
 * cells from the origin, then shifts them all together to where the alignment wants them in the
 * padded room.
 */
#include "engine/ui/layout.h"

#include "engine/scene/guard.h"

namespace dorvent::engine::ui {
namespace {

struct StaleLayouts {
  std::vector<Handle<Layout>> queue;
  bool settling = false;
};

/// Nested layouts wake each other a few times. This many means that they contradict each other.
constexpr int kMostRounds = 16;

}  // namespace

LayoutRules& Layout::EditRules() {
  // Queued ahead of the edit, which counts as long as it is made before layouts next settle.
  // Changes through a reference kept longer do not queue the layout again.
  Invalidate();
  return rules_;
}

void Layout::Invalidate() {
  // A layout that is already stale is in the queue, so it is not added twice.
  if (!std::exchange(stale_, true)) Shared<StaleLayouts>().queue.emplace_back(this);
}

void Layout::OnAttach() {
  Element::OnAttach();
  Invalidate();
}

void Layout::Arrange() {
  std::vector<Rect*> children;
  for (const Object* child : object().children()) {
    const Handle<Rect> rect = child->GetComponent<Rect>();
    if (rect && child->activeSelf() && !child->GetComponent<OutsideLayout>()) {
      children.push_back(rect.get());
    }
  }

  const bool isGrid = rules_.kind == LayoutRules::Kind::Grid;
  const std::vector<Area> cells = isGrid ? GridCells(children) : LineCells(children);
  Area content;
  for (const Area& cell : cells) {
    content = {glm::min(content.min, cell.min), glm::max(content.max, cell.max)};
  }
  if (rules_.fitContent) {
    const int axis = rules_.kind == LayoutRules::Kind::Row ? 0 : 1;
    Vec2 size = rect().size_;
    // Padding inside an empty area gives a negative size, so subtracting it adds the padding:
    // content of 300 with 20 on each side makes 340.
    size[axis] = content.size()[axis] - rules_.padding.Inside({}).size()[axis];
    rect().SetSize(size);
  }

  const Area room = rules_.padding.Inside(rect().ownArea());
  // With room from -250 to 250, content from 0 to 300 and an alignment of 0.5, the shift is 0 -
  // 150 = -150.
  const Vec2 shift = room.At(rules_.alignment) - content.At(rules_.alignment);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Object& child = children[i]->object();
    child.SetLocalPosition({cells[i].At(children[i]->pivot()) + shift, child.localPosition().z});
  }
}

std::vector<Area> Layout::LineCells(const std::vector<Rect*>& children) const {
  const int axis = rules_.kind == LayoutRules::Kind::Row ? 0 : 1;
  const float spacing = rules_.spacing[axis];
  const float room = rules_.padding.Inside(rect().ownArea()).size()[axis];
  std::vector<Area> cells;
  float along = 0;
  for (Rect* child : children) {
    Vec2 size = child->size_;
    if (rules_.shareSpace) {
      // Four children in a room of 410 with spacing 10 get 95 each: 4 * 95 + 3 * 10 = 410.
      size[axis] = (room + spacing) / children.size() - spacing;
      child->SetSize(size);
    }
    // Across the line, each child has its alignment point at 0, so children of different sizes
    // line up; the next statement replaces the value along the line.
    Vec2 corner = -size * rules_.alignment;
    corner[axis] = axis == 0 ? along : -along - size.y;
    cells.push_back({corner, corner + size});
    along += size[axis] + spacing;
  }
  return cells;
}

std::vector<Area> Layout::GridCells(const std::vector<Rect*>& children) const {
  const int columns = std::max(rules_.columns, 1);
  const Vec2 step = rules_.cellSize + rules_.spacing;
  // There is a cell for each column at least, so that a short first row starts at the left.
  const int count = children.empty() ? 0 : std::max(static_cast<int>(children.size()), columns);
  const int lastRow = (count - 1) / columns;
  const int inLastRow = count - lastRow * columns;
  // Seven children in 3 columns leave 1 in the last row; with a step of 110 it moves (3 - 1) * 110
  // / 2 = 110, into the middle column.
  const float lastRowShift =
      rules_.centerLastRow && lastRow > 0 ? (columns - inLastRow) * step.x / 2 : 0;
  std::vector<Area> cells;
  for (int i = 0; i < count; ++i) {
    const auto row = i / columns;
    Vec2 corner(i % columns * step.x, -row * step.y - rules_.cellSize.y);
    if (row == lastRow) corner.x += lastRowShift;
    cells.push_back({corner, corner + rules_.cellSize});
  }
  for (Rect* child : children) {
    child->SetSize(rules_.cellSize);
  }
  return cells;
}

void SettleLayouts() {
  StaleLayouts& stale = Shared<StaleLayouts>();
  if (stale.queue.empty() || stale.settling) return;
  stale.settling = true;
  for (int round = 0; round < kMostRounds && !stale.queue.empty(); ++round) {
    // Takes the whole queue, so layouts that are queued during this round wait for the next.
    for (const Handle<Layout>& layout : std::exchange(stale.queue, {})) {
      if (!layout) continue;
      if (layout->enabled()) Guarded([&] { layout->Arrange(); });
      // Cleared only after Arrange, so that changes a layout makes to itself meanwhile do not
      // queue it again.
      layout->stale_ = false;
    }
  }
  stale.settling = false;
}

}  // namespace dorvent::engine::ui
