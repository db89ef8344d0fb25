#include "liveops/profiles/build_profiles.h"

#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/profiles_settings.h"
#include "liveops/profiles/randomize_pseudo.h"

namespace dorvent::liveops {

void BuildProfiles(GameScene& scene) {
  ProfilesSettings& settings = Shared<ProfilesSettings>();
  auto& generator = scene.AddManager<PlayerProfileGenerator>("PlayerProfileGenerator");
  generator._namesPool = &settings.nicknames;
  generator._dataStorage = &settings.countries;
  scene.AddManager<CountryCodeProvider>("CountryCodeProvider").url = settings.countryLookupUrl;
  scene.AddManager<RandomizePseudo>("RandomizePseudo");
}

}  // namespace dorvent::liveops
