/*
 * Reads one settings file and refuses it unless it has a row for the fallback country and enough
 * nicknames. The file constructor does the reading; the default one delegates to it and adds the
 * demand for a lookup address. A failed check is reported on the field concerned.
 */
#include "liveops/profiles/profiles_settings.h"

#include <fmt/core.h>

#include "engine/data/json.h"
#include "liveops/profiles/country_code_provider.h"

namespace dorvent::liveops {
namespace {

/// Enough for every ranking of the game to show distinct generated players.
constexpr int kFewestNicknames = 100;

}  // namespace

ProfilesSettings::ProfilesSettings() : ProfilesSettings(kFile) {
  if (countryLookupUrl.empty()) {
    // Loaded again just to have a field to report on, as the first Json is local to the other
    // constructor.
    Json::LoadAsset(kFile)["countryLookupUrl"].Fail("expected the address of the lookup");
  }
}

ProfilesSettings::ProfilesSettings(const char* file) {
  const Json json = Json::LoadAsset(file);
  json.AllowOnly({"countryLookupUrl", "defaultFlag", "countries", "nicknames"});
  countryLookupUrl = json.Get<std::string>("countryLookupUrl", "");
  countries = CountriesDataStorage::Read(json);
  if (!countries.GetCountryData(CountryCodeProvider::kFallbackCode)) {
    json["countries"].Fail("expected a row for the fallback country");
  }
  nicknames = PseudoPool::Read(json["nicknames"], file);
  if (std::ssize(nicknames._strings) < kFewestNicknames) {
    json["nicknames"].Fail(fmt::format("expected at least {} nicknames", kFewestNicknames));
  }
}

}  // namespace dorvent::liveops
