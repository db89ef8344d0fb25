#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/async/callbacks.h"
#include "engine/async/routine.h"

namespace dorvent::engine {

class Timeline;

enum class LoopType {
  Restart,  ///< Jumps back to the start.
  Yoyo,     ///< Every second loop runs backwards.
};

/// Refers to a change over time, which runs by itself from the frame after it was made: on
/// inactive objects too, and until it completes, is killed, or its target is destroyed. Copies
/// refer to the same change. Everything is harmless on a tween that is empty or over.
///
///     TweenScale(panel, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(1).OnComplete([this] { ... });
///     co_await TweenMove(coin, goal, 0.5f);  // Goes on when it has completed or was killed.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  // Settings. Make them before the tween's first step, and before it goes into a sequence.

  /// Out-quad unless set; linear for sequences.
  Tween SetEase(Ease ease) const;
  /// A curve over [0, 1].
  Tween SetEase(Curve curve) const;
  /// The start value is read when the delay is over.
  Tween SetDelay(float seconds) const;
  /// How many times it plays in all, or kForever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Ignores the time scale.
  Tween SetUnscaled(bool unscaled = true) const;
  /// The given value is an amount to add to the start value.
  Tween SetRelative() const;
  /// The given duration is a speed, in units a second. Not for use inside a sequence.
  Tween SetSpeedBased() const;
  /// Jumps to the given value now, and goes from there to the present one.
  Tween From() const;
  /// The tween dies with `owner` as well as with its target, and counts as one of its tweens. Set
  /// it when a callback uses a component that the target may outlive.
  Tween SetOwner(const Owner& owner) const;
  Tween SetId(std::string id) const;

  // Callbacks add up, and run in the order given.

  /// When the delay is over.
  Tween OnStart(Action callback) const;
  /// After each step.
  Tween OnUpdate(Action callback) const;
  /// After the exact end value was written. Not when the tween is killed.
  Tween OnComplete(Action callback) const;

  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end and runs the completion callbacks. An endless tween is only stopped.
  void Complete() const;
  /// Jumps back to the start value and stops.
  void Rewind() const;

  /// Waiting for its delay, or playing.
  bool active() const;
  /// Whether this refers to a tween at all, even one that is over.
  bool empty() const { return !timeline_; }
  bool completed() const;

  Wait operator co_await() const;

 protected:
  std::shared_ptr<Timeline> timeline_;

  friend class Sequence;
};

/// Tweens and calls laid out in time and played as one. Its ease bends the time of the whole. It
/// takes over the tweens put into it: they can no longer be found or stopped singly.
///
///     Sequence(this).Append(TweenScale(icon, 1, 0.3f)).Join(TweenMove(icon, top, 0.3f))
///         .AppendInterval(1).AppendCallback([this] { Hide(); });
class Sequence final : public Tween {
 public:
  /// `target` is what it dies with and is found by.
  explicit Sequence(const Owner& target);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// From the same moment as the last thing appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float time, Action callback) const;
};

/// Tweens a property from the value that `get` gives at the start. T is float, int, Vec2, Vec3 or
/// Color, and is always spelt out: `TweenValue<float>(this, get, set, 1, 0.5f)`.
template <class T>
Tween TweenValue(const Owner& target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, std::type_identity_t<T> to,
                 float duration);

/// Hands `set` each value on the way between two known ones.
template <class T>
Tween TweenBetween(const Owner& target, std::type_identity_t<T> from, std::type_identity_t<T> to,
                   float duration, std::type_identity_t<std::function<void(T)>> set);

/// Types UTF-8 text out, one character after another.
Tween TweenTyping(const Owner& target, std::string text, float duration,
                  std::function<void(const std::string&)> set);

/// Calls back once after `seconds` of unscaled time: never inline, and not if `owner` is gone. What
/// belongs to no object can pass CurrentScene(), here and as any other target.
Tween DelayedCall(const Owner& owner, float seconds, Action callback);

// By target or owner. An object and its components are different targets.
bool IsTweening(const Owner& target);
void KillTweens(const Owner& target);
void CompleteTweens(const Owner& target);
void RewindTweens(const Owner& target);

// By id.
void KillTweens(std::string_view id);
void CompleteTweens(std::string_view id);
void RewindTweens(std::string_view id);

}  // namespace dorvent::engine
