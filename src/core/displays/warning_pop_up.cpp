/*
 * Plays the notice as one sequence of 0.3 s, 1 s and 0.3 s, 1.6 s in all, started by activation.
 */
#include "core/displays/warning_pop_up.h"

#include "core/math/vectors.h"
#include "engine/animation/object_tweens.h"

namespace dorvent::core {

void WarningPopUp::OnEnable() {
  constexpr float kFoldSeconds = 0.3f;
  constexpr float kStaySeconds = 1;
  Object& notice = object();
  // Being enabled again while a tween still runs leaves that run alone.
  if (IsTweening(notice)) return;
  notice.SetLocalScale(WithX(notice.localScale(), 0));
  Sequence(notice)
      .Append(TweenScale(notice, Axis::X, 1, kFoldSeconds))
      .AppendInterval(kStaySeconds)
      .Append(TweenScale(notice, Axis::X, 0, kFoldSeconds))
      .OnComplete([&notice] { notice.SetActive(false); });
}

}  // namespace dorvent::core
