#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/namespace.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine {
class Json;
}

namespace dorvent::liveops {

/// One row of the country table.
struct CountryData {
  std::string Name;
  std::string Code;  ///< Two capital letters, as "US".
  ui::Sprite Flag;
  /// Whether generated players may come from this country.
  bool Randomizable = true;
};

/// The flag emoji that two letters spell, whatever their case; none for anything else.
ui::Sprite FlagOfCode(std::string_view code);

/// The designer's table of countries. Rows are never added or removed once it is read, so that
/// profiles can point at them.
class CountriesDataStorage final {
 public:
  /// From an object with "defaultFlag" and "countries". Throws DataError for a code that is not
  /// two letters, or that two rows share.
  static CountriesDataStorage Read(const Json& file);

  /// The first row whose code matches, ignoring case; null, with a warning, for none.
  const CountryData* GetCountryData(std::string_view code) const;
  /// Drawn evenly from the rows that may be drawn; null, with a warning, when there are none.
  const CountryData* GetRandomCountryData();
  /// What a row shows for a profile, also for one without a country.
  const ui::Sprite& FlagOf(const CountryData* country) const {
    return country ? country->Flag : DefaultFlag;
  }

  ui::Sprite DefaultFlag;
  std::vector<CountryData> Countries;

 private:
  /// Positions of the randomizable rows, found at the first draw.
  std::optional<std::vector<int>> _randomizableIndexes;
};

}  // namespace dorvent::liveops
