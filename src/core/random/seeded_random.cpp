/*
 * Draws a repeatable sequence from a seed, using a table of 55 entries and two cursors. The
 * constructor fills and mixes the table. Each draw then subtracts one entry from another and
 * writes the result back, so a value depends on how many draws came before.
 */
#include "core/random/seeded_random.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace dorvent::core {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kGoldenSeed = 161803398;
constexpr int kMixingPasses = 4;

/// Seeds above the golden one overflow while the table is mixed; the wrap is part of the sequence.
int WrappingSubtract(int a, int b) {
  // Unsigned arithmetic wraps by definition, where signed overflow would be undefined.
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

int Lift(int value) {
  return value < 0 ? value + kModulus : value;
}

}  // namespace

SeededRandom::SeededRandom(int seed) {
  // The lowest int has no positive counterpart, so abs cannot take it.
  const int magnitude = seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed);
  int previous = kGoldenSeed - magnitude;
  table_[kEntries] = previous;
  int current = 1;
  for (int i = 1; i < kEntries; ++i) {
    // 21 and 55 share no factor, so the slots 21, 42, 8 and so on fill entries 1 to 54 once each.
    const int slot = 21 * i % kEntries;
    table_[slot] = current;
    current = Lift(WrappingSubtract(previous, current));
    previous = table_[slot];
  }
  for (int pass = 0; pass < kMixingPasses; ++pass) {
    for (int i = 1; i <= kEntries; ++i) {
      table_[i] = Lift(WrappingSubtract(table_[i], table_[1 + (i + 30) % kEntries]));
    }
  }
}

double SeededRandom::NextDouble() {
  first_ = first_ % kEntries + 1;
  second_ = second_ % kEntries + 1;
  const int difference = WrappingSubtract(table_[first_], table_[second_]);
  // Keeps the quotient below 1.
  table_[first_] = Lift(difference == kModulus ? kModulus - 1 : difference);
  return table_[first_] * (1.0 / kModulus);
}

int SeededRandom::Next(int max) {
  return Next(0, max);
}

int SeededRandom::Next(int min, int max) {
  // In 64 bits the difference of two ints cannot overflow.
  const std::int64_t range = std::max<std::int64_t>(std::int64_t{max} - min, 0);
  const auto offset = static_cast<std::int64_t>(NextDouble() * static_cast<double>(range));
  return static_cast<int>(min + offset);
}

}  // namespace dorvent::core
