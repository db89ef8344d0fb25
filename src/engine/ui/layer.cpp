/*
 * Takes a snapshot of a canvas as flat lists, for drawing and for finding what lies under a screen
 * point. The constructor settles layouts, enters the objects from the root down to the canvas, and
 * lets Gather walk the rest depth first, so items_ runs from back to front. Masks go to masks_,
 * where each window names its outer one by index and -1 ends the chain. Hit tests, bounds and
 * drawing then only read those lists.
 */
#include "engine/ui/layer.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/shapes.h"
#include "engine/ui/paint/sketch.h"
#include "engine/ui/pointer.h"
#include "engine/ui/projection.h"

namespace dorvent::engine::ui {
namespace {

// Below this alpha, Enter drops an object with all its children, and Draw skips a single graphic.
constexpr float kInvisible = 0.004f;

Mat4 LocalMatrix(const Object& object) {
  return Compose(object.localPosition(), object.localRotation(), object.localScale());
}

Area WholeScreen() {
  return {{}, Screen::Size()};
}

bool Holds(const Area& area, const Mat4& toClip, Vec2 screenPoint) {
  // Takes the point back into the object's own space, so the test also holds for turned
  // rectangles.
  const auto point = FromScreen(toClip, screenPoint);
  return point && area.Contains(*point);
}

Area BoundsOnScreen(const Area& area, const Mat4& toClip) {
  Area bounds{Vec2(1e30f), Vec2(-1e30f)};
  for (Vec2 corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft}) {
    const auto point = ToScreen(toClip, area.At(corner));
    if (!point) return {};
    bounds = {glm::min(bounds.min, *point), glm::max(bounds.max, *point)};
  }
  return bounds;
}

/// Moves each side that reaches the edge of the safe area a little past the edge of the screen.
Area Bled(Area area, const Mat4& toClip) {
  const Screen::Insets insets = Screen::SafeInsets();
  const Area safe =
      Margins(insets.left, insets.top, insets.right, insets.bottom).Inside(WholeScreen());
  const Area bounds = BoundsOnScreen(area, toClip);
  const auto low = FromScreen(toClip, WholeScreen().min - 2.0f);
  const auto high = FromScreen(toClip, WholeScreen().max + 2.0f);
  if (!low || !high) return area;
  for (int axis = 0; axis < 2; ++axis) {
    // With an inset of 50 at the left, a side at 50.4 moves to 2 beyond the screen's edge, while
    // one at 60 stays.
    if (std::abs(bounds.min[axis] - safe.min[axis]) < 1) area.min[axis] = (*low)[axis];
    if (std::abs(bounds.max[axis] - safe.max[axis]) < 1) area.max[axis] = (*high)[axis];
  }
  return area;
}

}  // namespace

bool Layer::Item::TakesInput() const {
  return inherited.takesInput && (!graphic || graphic->blocksInput);
}

Layer::Layer(const Canvas& canvas, const Mat4& worldToClip, For purpose) : purpose_(purpose) {
  // Has to come first, since the items copy areas and matrices that layouts may still change.
  SettleLayouts();
  Inherited inherited{canvas.root().RootToClipSpace(worldToClip)};
  if (EnterFromRoot(canvas.root().object(), canvas.object(), inherited)) {
    Gather(canvas.object(), inherited, -1);
  }
}

std::vector<Layer> Layer::All() {
  std::vector<Handle<Canvas>> canvases = FindAll<Canvas>();
  std::erase_if(canvases, [](auto& canvas) { return !canvas->enabled() || !canvas->IsLayer(); });
  std::ranges::stable_sort(canvases, {}, [](auto& canvas) {
    // False sorts before true, so overlays come after all other canvases whatever their sortOrder;
    // ties keep the order of FindAll.
    return std::pair(canvas->mode() == Canvas::Mode::Overlay, canvas->sortOrder.value_or(0));
  });
  const Mat4 worldToClip = WorldToClipSpace();
  std::vector<Layer> layers;
  for (const auto& canvas : canvases) {
    layers.emplace_back(*canvas, worldToClip, For::Input);
  }
  return layers;
}

bool Layer::Contains(const Item& item, Vec2 screenPoint) const {
  for (int mask = item.mask; mask >= 0; mask = masks_[mask].outer) {
    if (!Holds(masks_[mask].area, masks_[mask].toClip, screenPoint)) return false;
  }
  return Holds(item.area, item.inherited.toClip, screenPoint);
}

Area Layer::ScreenBounds(const Item& item, const Area& area) const {
  Area bounds = BoundsOnScreen(area, item.inherited.toClip).Intersection(WholeScreen());
  for (int mask = item.mask; mask >= 0; mask = masks_[mask].outer) {
    bounds = bounds.Intersection(BoundsOnScreen(masks_[mask].area, masks_[mask].toClip));
  }
  return bounds;
}

bool Layer::FillsScreen() const {
  return std::ranges::any_of(items_, [&](const Item& item) {
    if (!item.graphic || !item.graphic->bleeds) return false;
    if (item.graphic->Cover() * item.inherited.alpha < 1) return false;
    // The item and its masks are convex, so one that holds all four corners holds the whole
    // screen. A single item has to do it alone.
    return std::ranges::all_of(
        std::array{kBottomLeft, kBottomRight, kTopRight, kTopLeft},
        [&](Vec2 corner) { return Contains(item, WholeScreen().At(corner)); });
  });
}

void Layer::Draw(Sketch& sketch) const {
  for (const Item& item : items_) {
    if (!item.graphic || item.graphic->color.a < kInvisible) continue;
    int clips = 0;
    for (int mask = item.mask; mask >= 0; mask = masks_[mask].outer, ++clips) {
      const Window& window = masks_[mask];
      // Each window is in its own object's space, so it needs its own transform before the item's
      // is set.
      sketch.SetTransform(window.toClip);
      sketch.PushClip(RoundedBox{window.area, Vec4(window.radius)}.Polygon(sketch.pixel()));
    }
    sketch.SetTransform(item.inherited.toClip);
    sketch.SetTone(item.inherited.alpha, item.inherited.greyed);
    // Outlines and particles reach outside their rectangles, so only what is far off is skipped.
    const Vec2 size = item.area.size();
    // An item of 100 x 40 is tested as 300 x 240. An empty area gives no size to judge by, so its
    // graphic is drawn regardless.
    const bool near =
        item.area.empty() || sketch.IsInView(item.area.Inset(-std::max(size.x, size.y)));
    if (near) item.graphic->Draw(sketch, item.area);
    // Also runs for a skipped item, or its clips would carry over to the next one.
    for (; clips > 0; --clips) {
      sketch.PopClip();
    }
  }
}

bool Layer::Enter(const Object& object, Inherited& inherited) const {
  if (!object.activeSelf() || object.localScale().x == 0 || object.localScale().y == 0)
    return false;
  for (const auto& component : object.components()) {
    if (!component->enabled()) {
      // A disabled canvas hides everything under it; other disabled components merely have no
      // effect here.
      if (dynamic_cast<const Canvas*>(component.get())) return false;
    } else if (const auto* modifier = dynamic_cast<const Modifier*>(component.get())) {
      modifier->Modify(inherited);
      // Left out for input, so that a target stays at rest while its picture moves.
      if (purpose_ == For::Drawing) inherited.toClip *= modifier->DrawnMovement();
    }
  }
  return inherited.alpha >= kInvisible;
}

bool Layer::EnterFromRoot(const Object& root, const Object& object, Inherited& inherited) const {
  if (&object != &root) {
    if (!EnterFromRoot(root, *object.parent(), inherited)) return false;
    // The root's own place is already in RootToClipSpace, so only objects below it add theirs.
    // `root` must be `object` itself or above it, or the climb runs out of parents.
    inherited.toClip *= LocalMatrix(object);
  }
  return Enter(object, inherited);
}

void Layer::Gather(const Object& object, const Inherited& inherited, int mask) {
  // The object's own graphic stays under the outer mask; a Mask found here clips only the
  // children.
  int childrensMask = mask;
  for (const auto& component : object.components()) {
    const auto* element = dynamic_cast<const Element*>(component.get());
    if (!element || !element->enabled()) continue;
    const Area area = element->rect().area();
    if (const auto* graphic = dynamic_cast<const Graphic*>(element)) {
      items_.push_back({element, graphic, graphic->bleeds ? Bled(area, inherited.toClip) : area,
                        inherited, mask});
    } else if (const auto* handler = dynamic_cast<const PointerHandler*>(element)) {
      // A handler of 60 x 40 with a smallestTarget of 100 gets 100 x 100 around the same middle.
      const Vec2 size = glm::max(area.size(), Vec2(handler->smallestTarget));
      items_.push_back({element, nullptr, Area::Around(area.center(), size), inherited, mask});
    } else if (const auto* window = dynamic_cast<const Mask*>(element)) {
      childrensMask = static_cast<int>(masks_.size());
      masks_.push_back({area, window->radius, inherited.toClip, mask});
    }
  }

  for (const Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    const Handle<Canvas> canvas = child->GetComponent<Canvas>();
    // A nested canvas with a sortOrder is not part of this layer; one without is gathered like any
    // other child.
    if (canvas && canvas->sortOrder) continue;
    // A copy for each child keeps its fading and movement from reaching its siblings.
    Inherited own = inherited;
    own.toClip *= LocalMatrix(*child);
    if (Enter(*child, own)) Gather(*child, own, childrensMask);
  }
}

}  // namespace dorvent::engine::ui
