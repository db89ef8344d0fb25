/*
 * Adds the managers behind generated player profiles to a scene, and builds the name tags that
 * show such profiles. AddProfileTags makes one tag for the player and one for each place in
 * kOtherTags, then hands their views to an Example, which fills them when it starts. The Example
 * gets its profiles and the country code through those managers, so BuildProfiles belongs before
 * it.
 */
#include "liveops/profiles/build_profiles.h"

#include "core/values/game_values.h"
#include "engine/ui/kit.h"
#include "gameplay/knife/knife_tuning.h"
#include "liveops/profiles/country_code_provider.h"
#include "liveops/profiles/example.h"
#include "liveops/profiles/player_profile_generator.h"
#include "liveops/profiles/player_profile_view.h"
#include "liveops/profiles/profiles_settings.h"
#include "liveops/profiles/randomize_pseudo.h"

namespace dorvent::liveops {
namespace {

/// A flag over a plate with the nickname.
const Vec2 kTagSize(380, 190);
const Vec2 kPlateSize(380, 96);
/// World units to a unit of a tag: those further off are larger.
constexpr float kPlayerScale = 0.0052f;
constexpr float kOthersScale = 0.0085f;
const Vec3 kPlayerTag(0.3f, 3.7f, 0);
const Vec3 kOtherTags[] = {{-1.6f, 4.6f, 6}, {1.2f, 4.2f, 9}, {-0.6f, 5.5f, 12}};

/// A view turns its front, its +z, to the camera; the canvas is read from its back.
PlayerProfileView& AddTag(Object& parent, Vec3 place, float scale) {
  Object& tag = parent.AddChild("ProfileTag").SetLocalPosition(place);
  auto& view = tag.Add<PlayerProfileView>();
  Object& canvas = ui::WorldCanvas(tag, "Tag", kTagSize, scale).object();
  canvas.SetLocalRotation(Euler(0, 180, 0));
  // The flag and the nickname start out empty; the Example passes the view its profile later.
  view._flag = ui::Picture(canvas, "Flag", {}, 84).At(ui::kTop, {0, -46});
  const auto plate = ui::Box(canvas, "Plate", ui::kInk.WithAlpha(0.6f), ui::kRound)
                         .Sized(kPlateSize)
                         .At(ui::kBottom, {0, kPlateSize.y / 2});
  view._name = ui::Label(plate, "Nickname", "", 52).Stretched({24, 8, 24, 8});
  return view;
}

}  // namespace

void BuildProfiles(GameScene& scene) {
  ProfilesSettings& settings = Shared<ProfilesSettings>();
  auto& generator = scene.AddManager<PlayerProfileGenerator>("PlayerProfileGenerator");
  // The generator is given pointers into the shared settings, not copies, so those settings have
  // to outlive it.
  generator._namesPool = &settings.nicknames;
  generator._dataStorage = &settings.countries;
  scene.AddManager<CountryCodeProvider>("CountryCodeProvider").url = settings.countryLookupUrl;
  scene.AddManager<RandomizePseudo>("RandomizePseudo");
}

Example& AddProfileTags(std::string playerName) {
  Object& tags = NewObject("ProfileTags");
  auto& example = tags.Add<Example>();
  example._playerName = std::move(playerName);
  PlayerProfileView& player = AddTag(tags, kPlayerTag, kPlayerScale);
  // Turned as the camera that follows the knife looks.
  player.object().SetLocalRotation(Euler(Shared<gameplay::KnifeTuning>().cameraAngles) *
                                   Euler(0, 180, 0));
  example._playerProfileView = player;
  // The Example asks for as many profiles as there are views here and pairs them by position, so
  // another place in kOtherTags brings another generated player.
  for (const Vec3& place : kOtherTags) {
    PlayerProfileView& other = AddTag(tags, place, kOthersScale);
    other.Activate(true);
    example._AIProfilesView.push_back(other);
  }
  // The callback holds the parent object by reference and must not outlive it. Switching the
  // parent hides the tags together when the game starts, and shows them again when the value
  // returns to false.
  Values().gameStarted.MyValueChanged.Add(tags,
                                          [&tags](bool started) { tags.SetActive(!started); });
  return example;
}

}  // namespace dorvent::liveops
