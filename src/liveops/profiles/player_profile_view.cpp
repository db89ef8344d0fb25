/*
 * Paints a profile's name and flag and keeps them current. Initialize draws once and subscribes to
 * Updated, whose calls come back through Refresh into UpdateView. LateUpdate works apart from this
 * and turns the object while the view is active and has a camera.
 */
#include "liveops/profiles/player_profile_view.h"

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/profiles/country_data.h"
#include "liveops/profiles/player_profile.h"
#include "liveops/profiles/player_profile_generator.h"

namespace dorvent::liveops {
namespace {

/// As the scene's country table shows it; with no table, a country's own flag or none.
ui::Sprite FlagOf(const CountryData* country) {
  const auto generator = PlayerProfileGenerator::Instance();
  // Asked even for a null country, since the table picks the flag for that case.
  if (generator && generator->_dataStorage) return generator->_dataStorage->FlagOf(country);
  return country ? country->Flag : FlagOfCode("");
}

}  // namespace

void PlayerProfileView::Initialize(PlayerProfile& profile, Handle<Camera> camera) {
  // Drawn here because Updated is raised only by later updates.
  UpdateView(profile);
  _profile = &profile;
  _profile->Updated.Add(this, &PlayerProfileView::Refresh);
  _camera = camera;
}

void PlayerProfileView::UpdateView(const PlayerProfile& profile) {
  _name->SetText(profile.Name);
  _flag->sprite = FlagOf(profile.Country);
}

void PlayerProfileView::LateUpdate() {
  if (!_isActive || !_camera) return;
  const Vec3 toCamera = _camera->object().position() - object().position();
  object().SetRotation(LookRotation(Normalized(toCamera), kUp));
}

}  // namespace dorvent::liveops
