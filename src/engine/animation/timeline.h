#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"

namespace dorvent::engine {

/// What a Tween refers to: delay, loops, ease and callbacks around something that can be posed.
/// Derive from it for a new kind of tween, and start it with Play.
class Timeline {
 public:
  using Calls = std::vector<Action>;

  Timeline(const Owner& target, float duration);
  virtual ~Timeline() = default;

  /// Starts the timeline in the next frame.
  static Tween Play(std::shared_ptr<Timeline> timeline);

  /// Goes to `time` seconds after the end of the delay, in either direction. Callbacks run only
  /// the first time that their moment is reached.
  void Seek(double time);
  /// Back to the start value, with the completion callbacks ready to run again.
  void Reset();
  void Complete();
  /// Ends it for good. What its callbacks captured is let go by Release, when none is running.
  virtual void Stop() { stopped_ = true; }
  virtual void Release();
  /// Swaps the ends, for Tween::From.
  virtual void Reverse() {}

  bool alive() const { return !stopped_ && owned(); }
  bool active() const { return alive() && !completed_; }
  bool completed() const { return completed_; }
  bool started() const { return started_; }
  /// Of all loops, without the delay; infinite for an endless timeline.
  double totalDuration() const;

  Owner target;
  Owner owner;  ///< The target, unless another is set.
  std::string id;
  float duration;  ///< Of one loop.
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;  ///< Replaces the ease.
  bool unscaled = false;
  bool relative = false;
  bool speedBased = false;
  bool nested = false;  ///< Driven by a sequence, and not by the frame loop.
  Calls onStart;
  Calls onUpdate;
  Calls onComplete;

 protected:
  /// Reads the start values.
  virtual void Begin() {}
  /// 0 is the start and 1 the end; an ease may go beyond both.
  virtual void Pose(float progress) = 0;
  /// The length of the way, for a speed-based tween. Asked after Begin.
  virtual float Distance() const { return 0; }
  /// Goes back to the start for another loop.
  virtual void PoseAtStart() { Pose(0); }

 private:
  bool owned() const { return target.lifetime().alive() && owner.lifetime().alive(); }
  void Start();
  void PoseInLoop(double loop, float fraction);
  void Run(const Calls& calls);

  double loop_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool hurried_ = false;
  bool stopped_ = false;
};

}  // namespace dorvent::engine
