#pragma once

#include "engine/ui/rect.h"

namespace dorvent::engine::ui {

/// What an object of a canvas takes over from those above it.
struct Inherited {
  Mat4 toClip;
  float alpha = 1;
  bool greyed = false;
  bool interactable = true;
  bool takesInput = true;
};

/// Implemented by components that, while enabled, affect their object and everything beneath it.
class Modifier {
 public:
  virtual void Modify(Inherited&) const {}
  /// A movement in the object's space that is only drawn: fingers and the game know nothing of it.
  virtual Mat4 DrawnMovement() const { return {}; }

 protected:
  ~Modifier() = default;
};

/// Fades its object and everything beneath. At an alpha of 0 none of it takes input.
class Group final : public Component, public Modifier {
 public:
  float alpha = 1;
  bool interactable = true;  ///< If not, its buttons stop fingers but do nothing.
  bool blocksInput = true;   ///< If not, fingers pass through all of it.

  void Modify(Inherited& inherited) const override;
  void CopyLookTo(Object& copy) const override;
};

/// Cuts off what its children draw, and where they take input, at the edge of its rectangle.
class Mask final : public Element {
 public:
  float radius = 0;

  void CopyLookTo(Object& copy) const override;
};

/// An endless idle movement that draws the eye. It leaves the object's own pose to tweens, and
/// costs nothing while it is not drawn.
class Flourish final : public Element, public Modifier {
 public:
  enum class Kind {
    Pulse,   ///< `amount` is the share by which it swells.
    Bob,     ///< `amount` is in units.
    Wiggle,  ///< `amount` is in degrees.
    Spin,    ///< `amount` is the degrees that it turns clockwise in each period.
  };

  Flourish(Kind kind, float amount, float period) : kind(kind), amount(amount), period(period) {}

  Kind kind;
  float amount;
  float period;  ///< Unscaled seconds.

  Mat4 DrawnMovement() const override;
  void CopyLookTo(Object& copy) const override;
};

/// Keeps its object at the size that it would have if nothing between it and its canvas were
/// scaled, and fades it by that scale instead. A dim under a popup that grows in thus covers the
/// whole screen from the first frame and darkens as the popup grows, rather than growing with it
/// as a box.
class KeepsFullSize final : public Element, public Modifier {
 public:
  void Modify(Inherited& inherited) const override;
  void CopyLookTo(Object& copy) const override;
};

/// Scales and turns about the middle of an area.
Mat4 AboutCenter(const Area& area, Vec2 scale, float degrees = 0);

}  // namespace dorvent::engine::ui
