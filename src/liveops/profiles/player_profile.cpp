/*
 * Both overloads store first and raise Updated afterwards, so a listener reads the new values from
 * the profile.
 */
#include "liveops/profiles/player_profile.h"

namespace dorvent::liveops {

void PlayerProfile::Update(std::string name, const CountryData* country) {
  Name = std::move(name);
  Country = country;
  Updated.Invoke(*this);
}

void PlayerProfile::Update(std::string name) {
  Name = std::move(name);
  Updated.Invoke(*this);
}

}  // namespace dorvent::liveops
