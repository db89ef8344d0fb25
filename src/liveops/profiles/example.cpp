/*
 * Fills the name tags' views: the generated players' at the start, and the player's own once a
 * country code has come. The two do not wait for each other.
 */
#include "liveops/profiles/example.h"

#include "engine/render/camera.h"
#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/country_data.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/player_profile_view.h"

namespace dorvent::liveops {
namespace {

void LogProfile(const PlayerProfile& profile) {
  Log("{} from {}", profile.Name, profile.Country ? profile.Country->Name : "");
}

}  // namespace

void Example::OnStart() {
  // The answer may come in a later frame, so the callback holds a handle and does nothing if this
  // component is gone.
  CountryCodeProvider::Get([self = Handle<Example>(this)](std::string code) {
    if (self) self->ShowPlayer(code);
  });
  others_ = PlayerProfileGenerator::GetRandomProfiles(std::ssize(_AIProfilesView));
  const Handle<Camera> camera = Camera::Main();
  for (std::size_t index = 0; index < others_.size(); ++index) {
    // A view that no longer exists is passed over, but its profile is still logged.
    if (const Handle<PlayerProfileView> view = _AIProfilesView[index]) {
      view->Initialize(others_[index], camera);
    }
    LogProfile(others_[index]);
  }
}

void Example::ShowPlayer(const std::string& countryCode) {
  player_.emplace(PlayerProfileGenerator::GetProfile(_playerName, countryCode));
  if (_playerProfileView) _playerProfileView->Initialize(*player_, {});
  LogProfile(*player_);
}

}  // namespace dorvent::liveops
