#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/tween_system.h"

namespace dorvent::engine {
namespace {

/// Thirty frames of 1/60 s must finish half a second, however they round.
constexpr double kTimeTolerance = 0.00001;

}  // namespace

Timeline::Timeline(const Owner& target, float duration)
    : target(target), owner(target), duration(std::max(0.0f, duration)) {}

Tween Timeline::Play(std::shared_ptr<Timeline> timeline) {
  Shared<TweenSystem>().Add(timeline);
  return Tween(std::move(timeline));
}

double Timeline::totalDuration() const {
  if (loops == Tween::kForever) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * loops;
}

void Timeline::Seek(double time) {
  if (!alive()) return;
  if (!started_) {
    if (time < -kTimeTolerance) return;
    Start();
  }

  time = std::max(0.0, time);
  const bool atEnd = time >= totalDuration() - kTimeTolerance;
  if (atEnd) {
    PoseInLoop(loops - 1, 1);
  } else if (duration > 0) {
    const double loop = std::floor(time / duration);
    PoseInLoop(loop, static_cast<float>(time / duration - loop));
  }
  Run(onUpdate);

  if (!atEnd || completed_ || !alive()) return;
  completed_ = true;
  Run(onComplete);
}

void Timeline::Reset() {
  loop_ = 0;
  completed_ = false;
  if (started_ && alive()) PoseAtStart();
}

void Timeline::Complete() {
  // One of its own callbacks may ask for this again.
  if (std::exchange(hurried_, true)) return;
  // The duration of a speed-based tween is not known before it starts.
  if (loops != Tween::kForever) Seek(std::numeric_limits<double>::max());
  Stop();
}

void Timeline::Release() {
  onStart.clear();
  onUpdate.clear();
  onComplete.clear();
}

void Timeline::Start() {
  started_ = true;
  Begin();
  if (speedBased) duration = duration > 0 ? Distance() / duration : 0;
  Run(onStart);
}

void Timeline::PoseInLoop(double loop, float fraction) {
  const bool yoyo = loopType == LoopType::Yoyo;
  if (loop > loop_ && alive()) {
    // The loop that was left is finished first, so that a sequence misses none of its calls.
    Pose(yoyo && std::fmod(loop_, 2) != 0 ? 0 : 1);
    if (!yoyo && alive()) PoseAtStart();
  }
  loop_ = loop;
  if (!alive()) return;

  if (yoyo && std::fmod(loop, 2) != 0) fraction = 1 - fraction;
  const bool between = fraction > 0 && fraction < 1;
  Pose(curve && between ? curve->Evaluate(fraction) : Evaluate(ease, fraction));
}

void Timeline::Run(const Calls& calls) {
  // By index and by copy, because a callback may add another.
  for (std::size_t i = 0; i < calls.size() && owned(); ++i) {
    if (stopped_ && !completed_) return;
    const Action call = calls[i];
    call();
  }
}

}  // namespace dorvent::engine
