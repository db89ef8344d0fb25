/*
 * Turns nicknames and country rows into profiles. The generator's static calls go through Source,
 * which copies the scene generator's two pointers into a ProfileSource, and that struct does the
 * work. Nicknames come from the shared RandomizePseudo, so one has to be made before random
 * profiles are asked for.
 */
#include "liveops/profiles/player_profile_generator.h"

#include "liveops/profiles/country_data.h"
#include "liveops/profiles/pseudo_pool.h"
#include "liveops/profiles/randomize_pseudo.h"

namespace dorvent::liveops {
namespace {

// Nicknames of any length but the empty one.
constexpr int kMinCharacterCount = 1;
constexpr int kNoMaximum = -1;

}  // namespace

std::vector<PlayerProfile> ProfileSource::GetRandomProfiles(int count) const {
  std::vector<PlayerProfile> profiles;
  const Handle<RandomizePseudo> pseudos = RandomizePseudo::instance();
  if (!pseudos) {
    LogError("No RandomizePseudo has been made to draw nicknames");
    return profiles;
  }
  for (std::string& name :
       pseudos->GetRandomPseudos(pool, count, false, kMinCharacterCount, kNoMaximum)) {
    profiles.push_back(GetProfile(std::move(name)));
  }
  return profiles;
}

PlayerProfile ProfileSource::GetProfile(std::string name, std::string_view countryCode) const {
  // Without a table the profile is still made, with a null country.
  return {std::move(name), storage ? storage->GetCountryData(countryCode) : nullptr};
}

PlayerProfile ProfileSource::GetProfile(std::string name) const {
  return {std::move(name), storage ? storage->GetRandomCountryData() : nullptr};
}

ProfileSource PlayerProfileGenerator::Source() {
  const Handle<PlayerProfileGenerator> generator = Instance();
  // The empty source has a null pool, which yields no nicknames, and a null table, which yields
  // null countries.
  if (!generator) return {};
  return {.pool = generator->_namesPool, .storage = generator->_dataStorage};
}

std::vector<PlayerProfile> PlayerProfileGenerator::GetRandomProfiles(int count) {
  return Source().GetRandomProfiles(count);
}

PlayerProfile PlayerProfileGenerator::GetProfile(std::string name, std::string_view countryCode) {
  return Source().GetProfile(std::move(name), countryCode);
}

PlayerProfile PlayerProfileGenerator::GetProfile(std::string name) {
  return Source().GetProfile(std::move(name));
}

}  // namespace dorvent::liveops
