/*
 * Serves static profile requests by resolving the scene's instance anew on each call, so no caller
 * has to hold one. Source bundles that instance's pool and storage, and the profile logic itself
 * runs in ProfileSource.
 */
#include "liveops/community_event/community_events_profile_generator.h"

#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/country_data.h"

namespace dorvent::liveops {

void CommunityEventsProfileGenerator::OnStart() {
  // A missing provider is only logged: the component stays in place and its requests still reach
  // ProfileSource.
  if (!CountryCodeProvider::Instance()) {
    LogError("CountryCodeProvider not found In CommunityEventsProfileGenerator");
  }
}

ProfileSource CommunityEventsProfileGenerator::Source() {
  const Handle<CommunityEventsProfileGenerator> generator = Instance();
  // An empty source lets the callers go on without a null check.
  if (!generator) return {};
  return {.pool = generator->namesPool, .storage = generator->dataStorage};
}

std::vector<PlayerProfile> CommunityEventsProfileGenerator::GetRandomProfiles(int count) {
  return Source().GetRandomProfiles(count);
}

PlayerProfile CommunityEventsProfileGenerator::GetProfile(std::string name,
                                                          std::string_view countryCode) {
  return Source().GetProfile(std::move(name), countryCode);
}

PlayerProfile CommunityEventsProfileGenerator::GetProfile(std::string name) {
  return Source().GetProfile(std::move(name));
}

const CountryData* CommunityEventsProfileGenerator::GetCountryData(std::string_view code) const {
  return dataStorage ? dataStorage->GetCountryData(code) : nullptr;
}

}  // namespace dorvent::liveops
