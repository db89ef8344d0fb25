#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/shared.h"

namespace dorvent::progression {

/// Draws the indices 0 to Count() - 1 in a random order, each once, until they are put back.
class ExclusiveRandom final {
 public:
  /// Sets the count, and puts every index back.
  void Setup(int numberOfItems);
  /// Puts every index back.
  void Reset();
  /// Takes one of the indices still to draw. Throws std::out_of_range once none is left.
  int Peek(Random& random = Rng());
  /// Makes `index` drawable again. One that is still to draw, or outside the count, changes
  /// nothing.
  void PutBack(int index);

  /// Some index is still to draw.
  bool Avaliable() const { return !pool_.empty(); }
  int Count() const { return count_; }

 private:
  int count_ = 0;
  std::vector<int> pool_;
};

}  // namespace dorvent::progression
