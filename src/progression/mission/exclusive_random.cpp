/*
 * Keeps the indices still to draw in a pool, so that a drawn one cannot come up again before it is
 * put back or the pool is refilled.
 */
#include "progression/mission/exclusive_random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace dorvent::progression {

void ExclusiveRandom::Setup(int numberOfItems) {
  count_ = std::max(numberOfItems, 0);
  Reset();
}

void ExclusiveRandom::Reset() {
  pool_.resize(count_);
  std::iota(pool_.begin(), pool_.end(), 0);
}

int ExclusiveRandom::Peek(Random& random) {
  if (pool_.empty()) throw std::out_of_range("Item list is empty");
  const int drawn = random.Range(0, static_cast<int>(pool_.size()));
  // The pool's order does not matter, so the drawn index trades places with the last one and
  // leaves without shifting the rest.
  std::swap(pool_[drawn], pool_.back());
  const int index = pool_.back();
  pool_.pop_back();
  return index;
}

void ExclusiveRandom::PutBack(int index) {
  if (index < 0 || index >= count_ || std::ranges::find(pool_, index) != pool_.end()) return;
  pool_.push_back(index);
}

}  // namespace dorvent::progression
