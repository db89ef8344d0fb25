#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/random/seeded_random.h"
#include "engine/math/random.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

inline namespace Utility {

template <class List>
int GetRandomIndex(const List& list) {
  return Rng().Range(0, static_cast<int>(list.size()));
}

/// In place. The same seed gives the same order.
template <class List>
List& ShuffleArray(List& list, int seed) {
  SeededRandom random(seed);
  const int count = static_cast<int>(list.size());
  for (int i = 0; i + 1 < count; ++i)
    std::swap(list[i], list[random.Next(i, count)]);
  return list;
}

}  // namespace Utility

/// In place, drawing from Rng().
template <class List>
void Shuffle(List& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[Rng().Range(0, count)], list[count - 1]);
  }
}

inline namespace Collections {

// Picks from anything that has size() and at(). They throw for an empty list.

template <class List>
decltype(auto) GetClamped(List& list, int index) {
  return list.at(std::max(0, std::min(index, static_cast<int>(list.size()) - 1)));
}

/// Wraps round past the end. Any negative index gives the last element.
template <class List>
decltype(auto) GetLooped(List& list, int index) {
  const int count = static_cast<int>(list.size());
  return list.at(index < 0 ? count - 1 : SafeRemainder(index, count));
}

template <class List>
decltype(auto) GetRandom(List& list) {
  return list.at(GetRandomIndex(list));
}

/// The same seed gives the same element.
template <class List>
decltype(auto) GetRandom(List& list, int seed) {
  return list.at(SeededRandom(seed).Next(static_cast<int>(list.size())));
}

/// The position of the first element that is wanted, or -1.
template <class List, class Predicate>
int IndexOf(const List& list, Predicate wanted) {
  const auto found = std::ranges::find_if(list, wanted);
  return found == std::ranges::end(list)
             ? -1
             : static_cast<int>(std::distance(std::ranges::begin(list), found));
}

/// A shuffled copy.
template <class T>
std::vector<T> GetRandoms(std::vector<T> list) {
  Shuffle(list);
  return list;
}

/// A copy ordered by one draw for each element.
template <class T>
std::vector<T> GetRandoms(const std::vector<T>& list, SeededRandom& random) {
  std::vector<std::pair<double, std::size_t>> keys;
  for (std::size_t i = 0; i < list.size(); ++i)
    keys.emplace_back(random.NextDouble(), i);
  std::ranges::sort(keys);
  std::vector<T> shuffled;
  for (const auto& [key, index] : keys)
    shuffled.push_back(list[index]);
  return shuffled;
}

}  // namespace Collections

}  // namespace dorvent::core
