#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/math/random.h"

namespace dorvent::soak {

/// A way in which the values of a document go bad.
struct Spoiling {
  std::string_view name;
  /// What becomes of a value; nothing leaves it as it is.
  std::optional<Json> (*change)(const Json& value);
  /// No reader could take the result for a good value, so the game must say something.
  bool isPlain = false;
};

const std::vector<Spoiling>& Spoilings();

/// A copy in which that share of the values, at any depth, has been spoilt. Text that holds a JSON
/// object or list, as the save does, counts as what it holds.
Json Spoil(const Json& document, const Spoiling& spoiling, float share, Random& random);

/// The save's document with one entry ahead of the knives' list removed, renamed, swapped with the
/// next, or stripped of its value (the way, counted from 0). The level and the balance are left
/// alone.
struct DisarrangedSave {
  std::string document;
  std::string note;
  /// The game must say something.
  bool isPlain = true;
  /// The entry that may come back with its default value; every other must load as it was.
  std::string mayLose;
};
constexpr int kWaysToDisarrangeASave = 5;
DisarrangedSave DisarrangeSave(std::string_view document, int way, Random& random);

}  // namespace dorvent::soak
