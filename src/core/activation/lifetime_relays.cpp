/*
 * Announces the clip's end first, then switches the object off or, a hundredth of a second later,
 * destroys it.
 */
#include "core/activation/lifetime_relays.h"

namespace dorvent::core {

void DeactivateAfterANimationEnd::OnClipEnd() {
  constexpr float kDestroyDelay = 0.01f;
  OnAnimationEnded.Invoke();
  if (destroyObjectONEnd) {
    CallAfter(kDestroyDelay, [this] { object().Destroy(); });
  } else {
    object().SetActive(false);
  }
}

}  // namespace dorvent::core
