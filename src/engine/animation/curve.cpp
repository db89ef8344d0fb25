/*
 * Keeps keys sorted by time and blends between the two around the time asked for. Evaluate relies
 * on that order, which AddKey maintains, and first has Wrapped bring outside times back among the
 * keys.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace dorvent::engine {
namespace {

template <class Keys>
auto FirstKeyAfter(Keys& keys, float time) {
  return std::upper_bound(keys.begin(), keys.end(), time,
                          [](float wanted, const auto& key) { return wanted < key.time; });
}

}  // namespace

template <class T>
Keyframes<T>::Keyframes(std::initializer_list<Key<T>> keys) {
  keys_.reserve(keys.size());
  for (const Key<T>& key : keys)
    AddKey(key);
}

template <class T>
Keyframes<T> Keyframes<T>::Constant(T value) {
  return {Key<T>{0, value}};
}

template <class T>
Keyframes<T> Keyframes<T>::Between(T from, T to, Ease ease) {
  return {Key<T>{0, from}, Key<T>{1, to, ease}};
}

template <class T>
void Keyframes<T>::AddKey(Key<T> key) {
  // Inserting after keys of equal time keeps the order they were added in, which decides the two
  // sides of a jump.
  keys_.insert(FirstKeyAfter(keys_, key.time), key);
}

template <class T>
Keyframes<T>& Keyframes<T>::SetWrap(Wrap before, Wrap after) {
  preWrap_ = before;
  postWrap_ = after;
  return *this;
}

template <class T>
float Keyframes<T>::Wrapped(float time) const {
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  // The last key's own time is not past the end, so a loop read exactly there gives the last
  // value, not the first.
  const Wrap wrap = time < first ? preWrap_ : time > last ? postWrap_ : Wrap::Clamp;
  const double span = static_cast<double>(last) - first;
  if (wrap == Wrap::Clamp || span <= 0) return time;
  // In double, so that a time that has grown for hours still lands on the right key.
  const double since = static_cast<double>(time) - first;
  if (wrap == Wrap::Loop) {
    double within = std::fmod(since, span);
    // fmod keeps the sign of its first operand, so times before the first key come out negative
    // and are moved up by one span.
    if (within < 0) within += span;
    return static_cast<float>(first + within);
  }
  double within = std::fmod(since, 2 * span);
  if (within < 0) within += 2 * span;
  // With keys from 0 to 1, time 1.25 is on the way back and reads at 0.75.
  if (within > span) within = 2 * span - within;
  return static_cast<float>(first + within);
}

template <class T>
T Keyframes<T>::Evaluate(float time) const {
  if (keys_.empty()) return T{};
  time = Wrapped(time);
  const auto next = FirstKeyAfter(keys_, time);
  if (next == keys_.begin()) return next->value;
  const Key<T>& previous = *(next - 1);
  if (next == keys_.end()) return previous.value;

  // `previous` is at or before the time and `next` strictly after it, so the divisor is above zero
  // even where keys share a time.
  const float fraction = (time - previous.time) / (next->time - previous.time);
  return LerpUnclamped(previous.value, next->value, engine::Evaluate(next->ease, fraction));
}

// The member bodies are visible only here, so another value type needs a line here and its extern
// twin in the header.
template class Keyframes<float>;
template class Keyframes<Vec2>;
template class Keyframes<Vec3>;
template class Keyframes<Color>;

}  // namespace dorvent::engine
