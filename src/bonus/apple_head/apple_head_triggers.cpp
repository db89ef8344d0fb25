/*
 * Passes on only the knife's first entry; the flag goes up before the event, so a handler finds it
 * set.
 */
#include "bonus/apple_head/apple_head_triggers.h"

#include "bonus/apple_head/apple_head_facial_expression.h"

namespace dorvent::bonus {

void AppleHeadAreaTrigger::OnTriggerEnter(Collider& other) {
  if (playerEnteredArea || !IsKnife(other)) return;
  playerEnteredArea = true;
  triggerEnterEvent.Invoke();
}

}  // namespace dorvent::bonus
