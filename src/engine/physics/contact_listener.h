#pragma once

namespace dorvent::engine {

class Collider;

/// For components that want to hear of contacts. They are told after each physics step if they are
/// on the object of one of the two colliders or on that of its body, even while they are disabled.
/// `other` is the collider on the far side. Nothing is said of a collider that has been disabled or
/// destroyed, not even that it left.
class ContactListener {
 public:
  // Two solids touch. At least one of them is part of a dynamic body, or part of a kinematic body
  // that reports kinematic contacts while the other is scenery or kinematic too.

  virtual void OnCollisionEnter(Collider& /*other*/) {}
  /// In every step of the contact, the first too.
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

  // At least one of the two is a trigger and at least one is part of a body, dynamic or kinematic.
  // Overlaps are told in the order in which they began.

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every step of the overlap, the first too, however briefly they met.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace dorvent::engine
