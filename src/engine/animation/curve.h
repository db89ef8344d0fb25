#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {

/// A value at a time. `ease` shapes the way from the key before to this one.
template <class T>
struct Key {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

/// What a curve gives before its first key or after its last.
enum class Wrap {
  Clamp,     ///< The value of the nearest end key.
  Loop,      ///< The keys over again, from the other end.
  PingPong,  ///< The keys backwards, then forwards, and so on.
};

/// A value that changes over time, held at its first and last keys outside them unless it wraps.
/// Two keys at the same time make a jump. Exists for float, Vec2, Vec3 and Color.
///
///     const Curve pop{{0, 0}, {0.7f, 1.2f, Ease::OutQuad}, {1, 1, Ease::InOutSine}};
///     const Curve beat = Curve{{0, 0}, {0.5f, 1}, {1, 0}}.SetWrap(Wrap::Loop);
template <class T>
class Keyframes final {
 public:
  Keyframes() = default;
  Keyframes(std::initializer_list<Key<T>> keys);

  static Keyframes Constant(T value);
  /// From `from` at time 0 to `to` at time 1.
  static Keyframes Between(T from, T to, Ease ease = Ease::Linear);

  /// In any order; a key goes after those that have the same time.
  void AddKey(Key<T> key);
  /// How times before the first key and after the last are read. A curve whose keys all share one
  /// time holds its value whatever the wrap.
  Keyframes& SetWrap(Wrap before, Wrap after);
  Keyframes& SetWrap(Wrap both) { return SetWrap(both, both); }
  Wrap preWrap() const { return preWrap_; }
  Wrap postWrap() const { return postWrap_; }

  /// With no keys: zero, or white.
  T Evaluate(float time) const;

  bool empty() const { return keys_.empty(); }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Key<T>>& keys() const { return keys_; }

 private:
  /// The time within the keys that `time` is read at.
  float Wrapped(float time) const;

  std::vector<Key<T>> keys_;
  Wrap preWrap_ = Wrap::Clamp;
  Wrap postWrap_ = Wrap::Clamp;
};

using Curve = Keyframes<float>;
using Curve2 = Keyframes<Vec2>;
using Curve3 = Keyframes<Vec3>;
using Gradient = Keyframes<Color>;

extern template class Keyframes<float>;
extern template class Keyframes<Vec2>;
extern template class Keyframes<Vec3>;
extern template class Keyframes<Color>;

}  // namespace dorvent::engine
