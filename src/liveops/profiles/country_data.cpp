/*
 * Reads the table of countries, works out each flag from its code, and finds rows by code or by
 * chance. Lookups return pointers into Countries, which hold only while that vector is left as it
 * is. The random draw also keeps the positions it found the first time, so a later change to a
 * row's Randomizable does not reach it.
 */
#include "liveops/profiles/country_data.h"

#include <algorithm>
#include <cctype>

#include "engine/data/json.h"
#include "engine/math/random.h"
#include "engine/scene/shared.h"
#include "platform/log.h"

namespace dorvent::liveops {
namespace {

// The symbols for A to Z follow one another from this point, so a letter's distance from 'A' leads
// to its symbol.
constexpr char32_t kRegionalIndicatorA = 0x1F1E6;

// The cast matters for bytes above 127: a negative char passed to isalpha is undefined behaviour.
bool IsCode(std::string_view code) {
  return code.size() == 2 && std::ranges::all_of(code, [](char letter) {
           return std::isalpha(static_cast<unsigned char>(letter)) != 0;
         });
}

// Different lengths never match. Two empty texts do, which is why GetCountryData tests for an
// empty code itself.
bool SameCode(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

// Writes the four-byte form only, which fits points from 0x10000 up, as the flag letters are.
// 0x1F1FA becomes F0 9F 87 BA.
void AppendUtf8(std::string& text, char32_t point) {
  text += static_cast<char>(0xF0 | (point >> 18));
  text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
  text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (point & 0x3F));
}

}  // namespace

ui::Sprite FlagOfCode(std::string_view code) {
  if (!IsCode(code)) return {};
  std::string flag;
  for (const char letter : code) {
    // For "us" the offsets are 20 and 18, giving 0x1F1FA and 0x1F1F8, which are drawn together as
    // one flag.
    const int offset = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    AppendUtf8(flag, kRegionalIndicatorA + static_cast<char32_t>(offset));
  }
  return flag;
}

CountriesDataStorage CountriesDataStorage::Read(const Json& file) {
  CountriesDataStorage storage;
  storage.DefaultFlag = file["defaultFlag"].As<std::string>();
  for (const Json& row : file["countries"].items()) {
    row.AllowOnly({"name", "code", "randomizable"});
    CountryData country{.Name = row["name"].As<std::string>(),
                        .Code = row["code"].As<std::string>(),
                        .Randomizable = row.Get("randomizable", true)};
    if (!IsCode(country.Code)) row["code"].Fail("expected two letters");
    // Compared with the earlier rows only, ignoring case, so "us" after "US" is refused.
    if (std::ranges::any_of(storage.Countries, [&country](const CountryData& earlier) {
          return SameCode(earlier.Code, country.Code);
        })) {
      row["code"].Fail("is already in the table");
    }
    country.Flag = FlagOfCode(country.Code);
    storage.Countries.push_back(std::move(country));
  }
  return storage;
}

const CountryData* CountriesDataStorage::GetCountryData(std::string_view code) const {
  const auto found = std::ranges::find_if(
      Countries, [code](const CountryData& country) { return SameCode(country.Code, code); });
  if (code.empty() || found == Countries.end()) {
    LogWarning("Failed to find Country Data with code: {}", code);
    return nullptr;
  }
  return &*found;
}

const CountryData* CountriesDataStorage::GetRandomCountryData() {
  constexpr std::string_view kNone =
      "Countries Data Storage is empty or there are no randomizable countries!";
  if (Countries.empty()) {
    LogWarning("{}", kNone);
    return nullptr;
  }
  if (!_randomizableIndexes) {
    _randomizableIndexes.emplace();
    for (int index = 0; index < std::ssize(Countries); ++index) {
      if (Countries[index].Randomizable) _randomizableIndexes->push_back(index);
    }
  }
  if (_randomizableIndexes->empty()) {
    LogWarning("{}", kNone);
    return nullptr;
  }
  // The upper bound has to be exclusive: with three positions, a draw of 3 would be past the end.
  const int drawn = Rng().Range(0, static_cast<int>(_randomizableIndexes->size()));
  // Codes are unique in a table that was read, so looking up by code comes back to the row drawn.
  return GetCountryData(Countries[(*_randomizableIndexes)[drawn]].Code);
}

}  // namespace dorvent::liveops
