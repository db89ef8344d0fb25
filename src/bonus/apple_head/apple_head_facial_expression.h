#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
class BoxCollider;
class LookAtConstraint;
class ShapeChannels;
}  // namespace dorvent::engine

namespace dorvent::bonus {

/// The apple head's face: it smiles at an apple cut, frowns at a cut into the head, blinks, and
/// follows the coming knife with its eyes. It sits on the head's trigger, and tells of the knife
/// entering the head each time.
class AppleHeadFacialExpression final : public Component, public ContactListener {
 public:
  /// The channel of `meshRenderer` that shuts the eyelids.
  static constexpr int kEyelids = 5;

  void Smile();
  /// After a frown the face no longer smiles.
  void Frown();
  /// Called as the knife comes near: a start, blinking, and eyes on the knife.
  void StartTracking();
  /// Gives every look-at constraint of the face that source, at `lookAtWeight`, and switches it on.
  void EyesFollow(Object& source);

  Handle<ShapeChannels> meshRenderer;
  /// Triggers "Happy", "Sad" and "Shocked"; its layer 1 is the face bracing for the knife.
  Handle<Animator> animator;
  /// The knife has entered the head.
  Callbacks<> headCutEvent;

  float blinkDuration = 0.2f;  ///< Seconds.
  float blinkWaitMin = 1.2f;   ///< Seconds between blinks, drawn evenly from this range.
  float blinkWaitMax = 3.5f;
  /// The eyelids' weight, from 0 (open) to 1 (shut), over the blink's time from 0 to 1.
  Curve blinkCurve;
  /// Its depth along the course, from its near side to the head, measures the knife's approach.
  Handle<BoxCollider> shockCollider;
  float lookAtWeight = 1;

  Handle<Object> player;
  bool isSmiling = false;
  bool isFrowning = false;

 private:
  void OnTriggerEnter(Collider& other) override;

  Routine Blink();
  Routine TrackPlayerPosition(Handle<Object> knife);
  Routine _ResetEyes();
  std::vector<Handle<LookAtConstraint>> Constraints() const;
  void SetConstraintWeights(float weight) const;
};

/// Whether a collider belongs to the knife: its body is tagged "Player".
bool IsKnife(const Collider& collider);

}  // namespace dorvent::bonus
