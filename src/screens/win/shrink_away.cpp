/*
 * Shrinks all the objects at once, replacing tweens already running on them; each is deactivated
 * when its own tween completes.
 */
#include "screens/win/shrink_away.h"

#include "engine/animation/object_tweens.h"

namespace dorvent::screens {

void ShrinkAway(const std::vector<Handle<Object>>& objects) {
  constexpr float kSeconds = 0.2f;
  for (const Handle<Object>& object : objects) {
    KillTweens(object);
    TweenScale(*object, 0, kSeconds).OnComplete([object] { object->SetActive(false); });
  }
}

}  // namespace dorvent::screens
