/*
 * Keeps a rectangle's size and place in step with its anchors, which are fractions of the nearest
 * rectangle above. Setters of the anchors, pivot or size store their value and call Fit, which
 * places the object and, after a change, refits the rectangles below and tells the layouts and
 * subscribers. Reading the size, area or anchored position settles pending layouts first, while
 * the fitting itself uses the private own versions, which do not.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/projection.h"

namespace dorvent::engine::ui {
namespace {

void InvalidateLayoutOf(const Object* object) {
  if (!object) return;
  if (const auto layout = object->GetComponent<Layout>()) layout->Invalidate();
}

}  // namespace

Rect& RectOf(Object& object) {
  return object.GetOrAdd<Rect>();
}

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  // The argument is worked out before Fit replaces anchorPoint_, so the offset from the anchors
  // survives the change.
  Fit(ownAnchoredPosition());
  return *this;
}

Rect& Rect::SetPivot(Vec2 pivot) {
  const bool moved = std::exchange(pivot_, pivot) != pivot;
  Fit(ownAnchoredPosition(), moved);
  return *this;
}

Vec2 Rect::anchoredPosition() const {
  SettleLayouts();
  return ownAnchoredPosition();
}

Rect& Rect::SetAnchoredPosition(Vec2 position) {
  object().SetLocalPosition({anchorPoint_ + position, object().localPosition().z});
  return *this;
}

Vec2 Rect::size() const {
  SettleLayouts();
  return size_;
}

Rect& Rect::SetSize(Vec2 size) {
  // Under a parent 400 wide with anchors at 0 and 1, a width of 300 is stored as -100, so the
  // rectangle stays 100 narrower as the parent grows.
  sizeBeyondAnchors_ = size - ParentArea().size() * (anchorMax_ - anchorMin_);
  Fit(ownAnchoredPosition());
  return *this;
}

Rect& Rect::Stretch(Margins margins) {
  const Area offsets = margins.Inside({});
  anchorMin_ = kBottomLeft;
  anchorMax_ = kTopRight;
  sizeBeyondAnchors_ = offsets.size();
  Fit(offsets.At(pivot_));
  return *this;
}

Area Rect::area() const {
  SettleLayouts();
  return ownArea();
}

Vec2 Rect::ScreenPoint(Vec2 localPoint) const {
  return ToScreen(ToClipSpace(object()), localPoint).value_or(Vec2());
}

Vec2 Rect::FromScreenPoint(Vec2 screenPoint) const {
  return FromScreen(ToClipSpace(object()), screenPoint).value_or(Vec2());
}

Vec2 Rect::AnchoredPositionAt(Vec2 screenPoint) const {
  if (!object().parent()) return screenPoint;
  const auto inParent = FromScreen(ToClipSpace(*object().parent()), screenPoint);
  // Falling back to the present position makes MoveToScreenPoint leave the rectangle where it is.
  return inParent ? *inParent - anchorPoint_ : anchoredPosition();
}

Rect& Rect::MoveToScreenPoint(Vec2 screenPoint) {
  return SetAnchoredPosition(AnchoredPositionAt(screenPoint));
}

Rect& Rect::MoveOverWorldPoint(Vec3 worldPoint) {
  const auto screenPoint = ToScreen(glm::translate(WorldToClipSpace(), worldPoint), {});
  return screenPoint ? MoveToScreenPoint(*screenPoint) : *this;
}

void Rect::CopyLookTo(Object& copy) const {
  const Vec3 position = copy.localPosition();
  // The size comes last because what SetSize stores depends on the anchors. These setters also
  // move the copy, hence the saved position.
  RectOf(copy).SetPivot(pivot_).SetAnchors(anchorMin_, anchorMax_).SetSize(size_);
  copy.SetLocalPosition(position);
}

void Rect::OnAttach() {
  Fit(ownAnchoredPosition());
}

void Rect::OnReparented(Object::Keep keep) {
  if (keep == Object::Keep::LocalPose) {
    Fit(ownAnchoredPosition());
    return;
  }
  const Vec3 position = object().localPosition();
  // Stores the old size afresh against the new parent's area. Fit may move the object on the way,
  // so the position is put back after it.
  SetSize(size_);
  object().SetLocalPosition(position);
}

Area Rect::ParentArea() const {
  const Object* parent = object().parent();
  const Handle<Rect> above = parent ? parent->GetComponentInParent<Rect>() : nullptr;
  return above ? above->ownArea() : Area();
}

void Rect::Fit(Vec2 anchoredPosition, bool pivotMoved) {
  const Area parent = ParentArea();
  const Area anchors{parent.At(anchorMin_), parent.At(anchorMax_)};
  // Has to be updated before SetAnchoredPosition, which adds it to the offset.
  anchorPoint_ = anchors.At(pivot_);
  SetAnchoredPosition(anchoredPosition);

  const Vec2 size = anchors.size() + sizeBeyondAnchors_;
  // The rectangles below depend only on this one's size and pivot, so the walk down ends here if
  // neither changed.
  if (std::exchange(size_, size) == size && !pivotMoved) return;
  FitChildren(object());
  InvalidateLayoutOf(&object());
  InvalidateLayoutOf(object().parent());
  onResized.Invoke(size);
}

void Rect::FitChildren(const Object& parent) {
  // By index, because a subscriber of onResized may add children.
  for (int i = 0; i < parent.childCount(); ++i) {
    if (const auto rect = parent.child(i).GetComponent<Rect>()) {
      rect->Fit(rect->ownAnchoredPosition());
    } else {
      FitChildren(parent.child(i));
    }
  }
}

}  // namespace dorvent::engine::ui
