#pragma once

#include <string>

#include "liveops/profiles/country_data.h"
#include "liveops/profiles/pseudo_pool.h"

namespace dorvent::liveops {

/// The country table, the nicknames and the address of the country lookup, read from
/// assets/profiles.json on first use. They last the run, so that profiles can point at the rows.
struct ProfilesSettings {
  static constexpr const char* kFile = "profiles.json";

  ProfilesSettings();
  /// A table and nicknames of a feature's own, in a file of assets/ of the same form, which needs
  /// no address.
  explicit ProfilesSettings(const char* file);

  std::string countryLookupUrl;  ///< Empty for a feature's own file.
  CountriesDataStorage countries;
  PseudoPool nicknames;
};

}  // namespace dorvent::liveops
