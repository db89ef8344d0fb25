#pragma once

#include "engine/scene/component.h"
#include "engine/ui/area.h"

namespace dorvent::engine::ui {

/// An object's rectangle in the interface. Its pivot lies at the object's local position, so moving
/// either moves both, and the object's scale and rotation apply about it. The anchors are fractions
/// of the nearest rectangle above: plain objects in between are passed through.
///
/// Everything here is up to date whenever it is read, also while inactive and before any frame.
class Rect final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  /// These keep the anchored position and the size beyond the anchors.
  Rect& SetAnchors(Vec2 min, Vec2 max);
  Rect& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  Rect& SetPivot(Vec2 pivot);

  /// The pivot's offset from the anchors.
  Vec2 anchoredPosition() const;
  Rect& SetAnchoredPosition(Vec2 position);

  Vec2 size() const;
  Rect& SetSize(Vec2 size);
  /// Follows the parent's edges at that distance.
  Rect& Stretch(Margins margins = {});

  /// In the object's own space, whose origin is the pivot.
  Area area() const;

  /// Where the pivot, or another point of this object's space, is on the screen.
  Vec2 ScreenPoint(Vec2 localPoint = {}) const;
  /// The point of this object's space that lies under a screen point.
  Vec2 FromScreenPoint(Vec2 screenPoint) const;
  /// The anchored position that would put the pivot on a screen point.
  Vec2 AnchoredPositionAt(Vec2 screenPoint) const;
  Rect& MoveToScreenPoint(Vec2 screenPoint);
  /// Puts the pivot over a point of the 3D world, as the main camera sees it.
  Rect& MoveOverWorldPoint(Vec3 worldPoint);

  Callbacks<Vec2> onResized;

  void CopyLookTo(Object& copy) const override;

 private:
  friend class Layout;

  void OnAttach() override;
  void OnReparented(Object::Keep keep) override;

  Area ParentArea() const;
  Vec2 ownAnchoredPosition() const { return Vec2(object().localPosition()) - anchorPoint_; }
  Area ownArea() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
  /// Works out the size and the place again, and those of whatever depends on them.
  void Fit(Vec2 anchoredPosition, bool pivotMoved = false);
  static void FitChildren(const Object& parent);

  Vec2 anchorMin_ = kCenter;
  Vec2 anchorMax_ = kCenter;
  Vec2 pivot_ = kCenter;
  Vec2 sizeBeyondAnchors_{100};
  Vec2 size_;
  Vec2 anchorPoint_;  ///< In the parent's space.
};

/// The object's rectangle, added if it has none.
Rect& RectOf(Object& object);

/// A component that occupies its object's rectangle, and adds one if there is none.
class Element : public Component {
 public:
  Rect& rect() const { return *rect_; }

 protected:
  void OnAttach() override { rect_ = RectOf(object()); }

 private:
  Handle<Rect> rect_;
};

}  // namespace dorvent::engine::ui
