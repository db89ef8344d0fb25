#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/modifiers.h"

namespace dorvent::engine::ui {

/// What a builder returns: a light reference to the new object, with chainable settings. `Self` is
/// the class that derives from it, and `Main` the component that `->` and `*` reach.
///
/// It converts to `Object&`, so it can be the parent of the next piece, and to a Handle of the
/// object or of any component on it or, failing that, beneath it.
template <class Self, class Main>
class WidgetOf {
 public:
  explicit WidgetOf(Object& object) : rect_(RectOf(object)) {}

  Object& object() const { return rect_->object(); }
  Rect& rect() const { return *rect_; }
  operator Object&() const { return object(); }
  Main* operator->() const { return &**this; }
  Main& operator*() const { return *Get<Main>(); }

  template <class T>
  operator Handle<T>() const {
    return *Get<T>();
  }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object().template Add<T>(std::forward<Args>(args)...);
  }

  /// Puts its pivot, which is its middle unless changed, at an offset from a point of its parent.
  Self At(Vec2 anchor, Vec2 offset) const {
    const Vec2 size = rect().size();
    rect().SetAnchor(anchor).SetSize(size).SetAnchoredPosition(offset);
    return self();
  }
  /// From the middle of its parent.
  Self At(Vec2 offset) const { return At(kCenter, offset); }
  Self Sized(Vec2 size) const { return After(rect().SetSize(size)); }
  Self Centered(Vec2 size) const { return At({}).Sized(size); }
  Self Stretched(Margins margins = {}) const { return After(rect().Stretch(margins)); }
  /// As wide as its parent less `margin` each side, with its pivot `y` above that anchor's height.
  Self Across(Vec2 anchor, float y, float height, float margin = 0) const {
    rect().Stretch({margin, 0}).SetAnchors({0, anchor.y}, {1, anchor.y});
    rect().SetAnchoredPosition({rect().anchoredPosition().x, y});
    return Sized({rect().size().x, height});
  }
  /// Fills the part of its parent between two fractions.
  Self Spanning(Vec2 min, Vec2 max, Margins margins = {}) const {
    return After(rect().Stretch(margins).SetAnchors(min, max));
  }
  /// With a pivot on an edge, At places that edge.
  Self Pivot(Vec2 pivot) const { return After(rect().SetPivot(pivot)); }
  Self Scaled(float scale) const { return After(object().SetLocalScale(scale)); }
  /// Anticlockwise.
  Self Rotated(float degrees) const {
    return After(object().SetLocalRotation(Euler(0, 0, degrees)));
  }
  Self Named(std::string name) const { return After(object().SetName(std::move(name))); }
  /// Deactivates the object.
  Self Hidden(bool hidden = true) const { return After(object().SetActive(!hidden)); }
  /// Gives it a Group.
  Self Faded(float alpha) const { return After(object().template GetOrAdd<Group>().alpha = alpha); }
  /// The colour of its graphic.
  Self Colored(Color color) const { return After(Get<Graphic>()->color = color); }
  Self Blocking(bool blocks = true) const { return After(Get<Graphic>()->blocksInput = blocks); }

  // Idle movements; see Flourish.
  Self Pulsing(float share = 0.07f) const {
    return Flourishing(Flourish::Kind::Pulse, share, 1.1f);
  }
  Self Bobbing(float units = 14) const { return Flourishing(Flourish::Kind::Bob, units, 1.1f); }
  Self Wiggling(float degrees = 12) const {
    return Flourishing(Flourish::Kind::Wiggle, degrees, 2);
  }
  Self Spinning(float degreesPerSecond = 20) const {
    return Flourishing(Flourish::Kind::Spin, degreesPerSecond, 1);
  }

 protected:
  Self self() const { return static_cast<const Self&>(*this); }

  /// Lets a setting be one expression.
  template <class Done>
  Self After(const Done&) const {
    return self();
  }

 private:
  template <class T>
  Handle<T> Get() const {
    if constexpr (std::same_as<T, Object>) {
      return object();
    } else {
      return object().template GetComponentInChildren<T>(Inactive::Include);
    }
  }

  Self Flourishing(Flourish::Kind kind, float amount, float period) const {
    return After(Add<Flourish>(kind, amount, period));
  }

  Handle<Rect> rect_;
};

/// A widget with no parts of its own. `Widget(object)` places an object that exists already, such
/// as the root of a template.
template <class Main = Rect>
struct Widget final : WidgetOf<Widget<Main>, Main> {
  explicit Widget(Object& object) : WidgetOf<Widget, Main>(object) {}
};

/// Calls `fit` with the rectangle's size, now and whenever that changes.
template <class Fit>
void FitToSize(Rect& rect, Fit fit) {
  rect.onResized.Add(rect, fit);
  fit(rect.size());
}

}  // namespace dorvent::engine::ui
