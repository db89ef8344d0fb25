/*
 * Plays a group of tweens as one timeline. Sequence's methods turn appends, joins and calls into
 * steps sorted by start, stretching the whole as needed. The Timeline base turns elapsed time into
 * progress, which Pose turns back into seconds and hands to the steps as local time, forwards or
 * backwards.
 */
#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "platform/log.h"

namespace dorvent::engine {
namespace {

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(const Owner& target) : Timeline(target, 0) { ease = Ease::Linear; }

  void Insert(float time, std::shared_ptr<Timeline> child) {
    if (!child || child->nested || child->started()) return;
    if (child->loops == Tween::kForever || child->speedBased) {
      LogError("A sequence can hold neither endless nor speed-based tweens");
      return;
    }
    child->nested = true;
    // The delay becomes part of the start. Inserted at 1, a tween with delay 0.5 and three loops
    // of 2 s starts at 1.5 and makes the sequence last at least 7.5.
    const float start = time + child->delay;
    duration = std::max(duration, start + static_cast<float>(child->totalDuration()));
    const auto later = std::find_if(steps_.begin(), steps_.end(),
                                    [start](const Step& step) { return step.start > start; });
    steps_.insert(later, {start, std::move(child)});
  }

  void Stop() override {
    Timeline::Stop();
    for (const Step& step : steps_)
      step.timeline->Stop();
  }

  void Release() override {
    Timeline::Release();
    for (const Step& step : steps_)
      step.timeline->Release();
    // Not done in Stop, which a child's callback may call while PoseForward or PoseBackward is
    // still walking the steps.
    steps_.clear();
  }

  float lastAppended = 0;  ///< Where Join puts a tween.

 private:
  struct Step {
    float start;
    std::shared_ptr<Timeline> timeline;
    bool atEnd = false;
  };

  void Pose(float progress) override {
    const float time = Clamp01(progress) * duration;
    if (time < time_) {
      PoseBackward(time);
    } else {
      PoseForward(time, progress >= 1);
    }
    time_ = time;
  }

  void PoseForward(float time, bool finishing) {
    for (std::size_t i = 0; i < steps_.size() && alive(); ++i) {
      if (steps_[i].atEnd || steps_[i].start > time) continue;
      // Held by copy, because a callback may insert a step and so move the vector's storage. For
      // the same reason atEnd is written before Seek.
      const std::shared_ptr<Timeline> child = steps_[i].timeline;
      // When finishing, the exact length is passed, since time minus start may round to just below
      // it.
      const double local = finishing ? child->totalDuration() : time - steps_[i].start;
      steps_[i].atEnd = local >= child->totalDuration();
      child->Seek(local);
    }
  }

  // Later steps are undone first, so that an earlier one on the same property has the last word.
  void PoseBackward(float time) {
    for (std::size_t i = steps_.size(); i-- > 0 && alive();) {
      const std::shared_ptr<Timeline> child = steps_[i].timeline;
      const double local = time - steps_[i].start;
      // Skips steps not yet reached and those still past their end at the new time. Going from 2
      // to 0.5, a 0.5 s step at 1 gets -0.5, which Seek clamps to its start value.
      if (steps_[i].start > time_ || local >= child->totalDuration()) continue;
      steps_[i].atEnd = false;
      child->Seek(local);
    }
  }

  void PoseAtStart() override {
    for (std::size_t i = steps_.size(); i-- > 0;) {
      steps_[i].atEnd = false;
      steps_[i].timeline->Reset();
    }
    time_ = 0;
  }

  std::vector<Step> steps_;  ///< In order of their start.
  float time_ = 0;
};

SequenceTimeline& AsSequence(const std::shared_ptr<Timeline>& timeline) {
  return static_cast<SequenceTimeline&>(*timeline);
}

}  // namespace

Sequence::Sequence(const Owner& target)
    : Tween(Timeline::Play(std::make_shared<SequenceTimeline>(target))) {}

Sequence Sequence::Append(const Tween& tween) const {
  AsSequence(timeline_).lastAppended = timeline_->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(AsSequence(timeline_).lastAppended, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (active()) AsSequence(timeline_).Insert(std::max(0.0f, time), tween.timeline_);
  return *this;
}

// The pause counts as the last thing appended, so a Join after it starts together with the pause,
// while an Append waits for its end.
Sequence Sequence::AppendInterval(float seconds) const {
  AsSequence(timeline_).lastAppended = timeline_->duration;
  timeline_->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  return Append(DelayedCall(timeline_->target, 0, std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
  return Insert(time, DelayedCall(timeline_->target, 0, std::move(callback)));
}

}  // namespace dorvent::engine
