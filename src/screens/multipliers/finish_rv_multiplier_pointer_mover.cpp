/*
 * Places and turns the pointer for a given share of the loop, and works out where its tip then is,
 * so Move has to come before GetPointerPosition in a frame.
 */
#include "screens/multipliers/finish_rv_multiplier_pointer_mover.h"

#include "engine/ui/rect.h"

namespace dorvent::screens {

void FinishRVMultiplierPointerMover::Move(float progress) {
  const float across = PingPong(progress, 0.5f);
  // Height runs at twice the pace: the top comes at 0.25 and 0.75, the starting height at 0, 0.5
  // and 1.
  const float upward = PingPong(progress, 0.25f);
  const Vec2 start = startPoint->anchoredPosition();
  pointer->SetAnchoredPosition(
      {Lerp(start.x, endPoint->anchoredPosition().x, positionCurve.Evaluate(across)),
       Lerp(start.y, maxPoint->anchoredPosition().y, heightCurve.Evaluate(upward))});
  pointer->object().SetLocalRotation(Nlerp(startPoint->object().localRotation(),
                                           endPoint->object().localRotation(),
                                           rotationCurve.Evaluate(across)));
}

Vec2 FinishRVMultiplierPointerMover::GetPointerPosition() const {
  // The tip's offset is in the pointer's own axes and must be turned with it before it is added.
  const Vec3 tip = pointer->object().localRotation() * rewardPointer->object().localPosition();
  return pointer->anchoredPosition() + Vec2(tip);
}

}  // namespace dorvent::screens
