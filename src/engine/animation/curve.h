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

/// A value that changes over time, held at its first and last keys outside them. Two keys at the
/// same time make a jump. Exists for float, Vec2, Vec3 and Color.
///
///     const Curve pop{{0, 0}, {0.7f, 1.2f, Ease::OutQuad}, {1, 1, Ease::InOutSine}};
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
  /// With no keys: zero, or white.
  T Evaluate(float time) const;

  bool empty() const { return keys_.empty(); }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Key<T>>& keys() const { return keys_; }

 private:
  std::vector<Key<T>> keys_;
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
