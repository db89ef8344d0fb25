#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "liveops/profiles/player_profile_generator.h"

namespace dorvent::liveops {

struct CountryData;

/// Makes the community event's players from a pool and a table of its own.
class CommunityEventsProfileGenerator final
    : public core::SingletonMB<CommunityEventsProfileGenerator> {
 public:
  // On the scene's generator; without one, no profiles and profiles without a country.
  static std::vector<PlayerProfile> GetRandomProfiles(int count);
  static PlayerProfile GetProfile(std::string name, std::string_view countryCode);
  static PlayerProfile GetProfile(std::string name);
  /// Null for a code that the table does not hold.
  const CountryData* GetCountryData(std::string_view code) const;

  const PseudoPool* namesPool = nullptr;
  CountriesDataStorage* dataStorage = nullptr;

 private:
  void OnStart() override;
  static ProfileSource Source();
};

}  // namespace dorvent::liveops
