/*
 * Builds a single clip in code, with a fade for the whole stage and a staggered pop for each named
 * part, and attaches an animator that plays it in unscaled time.
 */
#include "screens/win/entrance.h"

#include <utility>

#include "engine/ui/modifiers.h"

namespace dorvent::screens {
namespace {

constexpr float kFadeSeconds = 0.18f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSecondsBetweenPops = 0.08f;

}  // namespace

Animator& AddEntrance(Object& stage, float delay, const std::vector<std::string>& parts) {
  // The clip ends with the last pop: a delay of 0.5 and three parts give 0.5 + 0.16 + 0.3 = 0.96
  // seconds. There must be at least one part, as the unsigned size() - 1 would wrap round.
  const float length =
      delay + kSecondsBetweenPops * static_cast<float>(parts.size() - 1) + kPopSeconds;
  AnimationClip clip(length);
  clip.Channel("alpha", {{delay, 0}, {delay + kFadeSeconds, 1}}).Event(length, kEntranceEnded);
  float start = delay;
  for (const std::string& part : parts) {
    clip.Scale(part, {{start, 0}, {start + kPopSeconds, 1, Ease::OutBack}});
    start += kSecondsBetweenPops;
  }

  auto& group = stage.GetOrAdd<ui::Group>();
  auto& animator = stage.Add<Animator>(AnimatorController().State("Enter", std::move(clip)));
  animator.unscaledTime = true;
  animator.BindChannel("alpha", 1, [&group](float alpha) { group.alpha = alpha; });
  return animator;
}

}  // namespace dorvent::screens
