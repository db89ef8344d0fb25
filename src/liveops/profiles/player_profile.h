#pragma once

#include <string>

#include "engine/async/callbacks.h"

namespace dorvent::liveops {

struct CountryData;

/// A name and a country, as a row of a ranking shows them. It lives as long as the list that
/// holds it.
class PlayerProfile final {
 public:
  /// Raises nothing.
  PlayerProfile(std::string name, const CountryData* country)
      : Name(std::move(name)), Country(country) {}

  /// Each raises Updated, whether anything changed or not.
  void Update(std::string name, const CountryData* country);
  void Update(std::string name);

  std::string Name;
  /// A row of the country table, which outlives the profile; null when none matched.
  const CountryData* Country = nullptr;
  Callbacks<PlayerProfile&> Updated;
};

}  // namespace dorvent::liveops
