#include "liveops/profiles/profiles_settings.h"

#include <fmt/core.h>

#include "engine/data/json.h"
#include "liveops/profiles/country_code_provider.h"

namespace dorvent::liveops {
namespace {

/// Enough for every ranking of the game to show distinct generated players.
constexpr int kFewestNicknames = 100;

}  // namespace

ProfilesSettings::ProfilesSettings() {
  const Json file = Json::LoadAsset(kFile);
  file.AllowOnly({"countryLookupUrl", "defaultFlag", "countries", "nicknames"});
  countryLookupUrl = file["countryLookupUrl"].As<std::string>();
  countries = CountriesDataStorage::Read(file);
  if (!countries.GetCountryData(CountryCodeProvider::kFallbackCode)) {
    file["countries"].Fail("expected a row for the fallback country");
  }
  nicknames = PseudoPool::Read(file["nicknames"], kFile);
  if (std::ssize(nicknames._strings) < kFewestNicknames) {
    file["nicknames"].Fail(fmt::format("expected at least {} nicknames", kFewestNicknames));
  }
}

}  // namespace dorvent::liveops
