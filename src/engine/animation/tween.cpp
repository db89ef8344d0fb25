/*
 * Implements the handle through which a running Timeline is set up and ended. Setters write to the
 * shared timeline and return a copy of the handle for chaining; once it is over, they change
 * nothing. The functions that take a target or an id collect the matching timelines first and then
 * apply one Tween method to each.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/animation/tween_system.h"

namespace dorvent::engine {
namespace {

/// Only takes time.
class Interval final : public Timeline {
 public:
  using Timeline::Timeline;

 private:
  void Pose(float) override {}
};

std::vector<std::shared_ptr<Timeline>> Matching(const Owner& target) {
  return Shared<TweenSystem>().Select([&target](const Timeline& timeline) {
    return timeline.target.lifetime() == target.lifetime() ||
           timeline.owner.lifetime() == target.lifetime();
  });
}

std::vector<std::shared_ptr<Timeline>> Matching(std::string_view id) {
  return Shared<TweenSystem>().Select([id](const Timeline& timeline) { return timeline.id == id; });
}

// Works on a list of its own, so callbacks may start or end tweens meanwhile. The operations check
// active() again, which skips a tween that an earlier callback has ended.
template <class Key>
void ForEachMatching(const Key& key, void (Tween::*operation)() const) {
  for (const auto& timeline : Matching(key))
    (Tween(timeline).*operation)();
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (!active()) return *this;
  timeline_->ease = ease;
  // A curve left in place would take precedence over the new ease.
  timeline_->curve.reset();
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (active() && !curve.empty()) timeline_->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (active()) timeline_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!active()) return *this;
  // A count of 0 plays once, and any negative count is endless.
  timeline_->loops = count < 0 ? kForever : std::max(1, count);
  timeline_->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (active()) timeline_->unscaled = unscaled;
  return *this;
}

Tween Tween::SetRelative() const {
  if (active()) timeline_->relative = true;
  return *this;
}

Tween Tween::SetSpeedBased() const {
  // Start divides the distance by the duration given: 10 units at 5 become 2 s.
  if (active()) timeline_->speedBased = true;
  return *this;
}

Tween Tween::From() const {
  // Reverse does nothing in the base class, so this has no effect on intervals and sequences.
  if (active()) timeline_->Reverse();
  return *this;
}

Tween Tween::SetOwner(const Owner& owner) const {
  if (active()) timeline_->owner = owner;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (active()) timeline_->id = std::move(id);
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (active() && callback) timeline_->onStart.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (active() && callback) timeline_->onUpdate.push_back(std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  // The timeline is marked completed before these run, so a callback added from inside one of them
  // is dropped.
  if (active() && callback) timeline_->onComplete.push_back(std::move(callback));
  return *this;
}

void Tween::Kill() const {
  if (active()) timeline_->Stop();
}

void Tween::Complete() const {
  if (!active()) return;
  // A callback may assign another tween to the variable that this was called on.
  const std::shared_ptr<Timeline> timeline = timeline_;
  timeline->Complete();
}

void Tween::Rewind() const {
  if (!active()) return;
  const std::shared_ptr<Timeline> timeline = timeline_;
  // Must come before Stop, because Reset poses only a live timeline. A tween still in its delay
  // has not been posed, so it is just stopped.
  timeline->Reset();
  timeline->Stop();
}

bool Tween::active() const {
  return timeline_ && timeline_->active();
}

bool Tween::completed() const {
  return timeline_ && timeline_->completed();
}

Wait Tween::operator co_await() const {
  // The captured copy keeps the timeline in existence while waiting. An empty tween meets the
  // condition at once.
  return Until([tween = *this] { return !tween.active(); });
}

Tween DelayedCall(const Owner& owner, float seconds, Action callback) {
  return Timeline::Play(std::make_shared<Interval>(owner, seconds))
      .SetUnscaled()
      .OnComplete(std::move(callback));
}

bool IsTweening(const Owner& target) {
  return !Matching(target).empty();
}

void KillTweens(const Owner& target) {
  ForEachMatching(target, &Tween::Kill);
}

// A tween started by one of the completion callbacks is not in the list, and plays on.
void CompleteTweens(const Owner& target) {
  ForEachMatching(target, &Tween::Complete);
}

void RewindTweens(const Owner& target) {
  ForEachMatching(target, &Tween::Rewind);
}

void KillTweens(std::string_view id) {
  ForEachMatching(id, &Tween::Kill);
}

void CompleteTweens(std::string_view id) {
  ForEachMatching(id, &Tween::Complete);
}

void RewindTweens(std::string_view id) {
  ForEachMatching(id, &Tween::Rewind);
}

}  // namespace dorvent::engine
