#include "engine/animation/curve.h"

#include <algorithm>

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
  keys_.insert(FirstKeyAfter(keys_, key.time), key);
}

template <class T>
T Keyframes<T>::Evaluate(float time) const {
  if (keys_.empty()) return T{};
  const auto next = FirstKeyAfter(keys_, time);
  if (next == keys_.begin()) return next->value;
  const Key<T>& previous = *(next - 1);
  if (next == keys_.end()) return previous.value;

  const float fraction = (time - previous.time) / (next->time - previous.time);
  return LerpUnclamped(previous.value, next->value, engine::Evaluate(next->ease, fraction));
}

template class Keyframes<float>;
template class Keyframes<Vec2>;
template class Keyframes<Vec3>;
template class Keyframes<Color>;

}  // namespace dorvent::engine
