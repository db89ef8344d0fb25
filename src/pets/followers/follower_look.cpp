#include "pets/followers/follower_look.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "pets/followers/follower_knife.h"
#include "shop/knives/items/knife_catalogue.h"

namespace dorvent::pets {
namespace {

/// The knives that a follower can look like: those with the IDs 0 to 22, in that order.
constexpr int kModels = 23;
const Color kFollowerGlow = Color::Hex(0x1c3f4a);

/// The shop's knife of each ID, as the player holds it.
std::map<int, Template> KnifeTemplates() {
  std::map<int, Template> templates;
  shop::KnifeCatalogue& catalogue = Shared<shop::KnifeCatalogue>();
  for (const char* page : {"basic", "rewards", "daily", "wheel", "offer"}) {
    for (const shop::ShopItemPtr& item : catalogue.Page(page).myItems) {
      templates.emplace(item->ID, item->item);
    }
  }
  return templates;
}

/// Builds its knife the first time that it is shown: a level shows one of the 23 on each spot.
class KnifeModelSlot final : public Component {
 public:
  Template knife;

 private:
  void OnCreate() override {
    if (!knife) return;
    Object& model = Instantiate(knife, &object());
    // A cool glow sets it apart from the player's own knife, also in shadow.
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
      renderer->OwnMaterial()->emission = kFollowerGlow;
    }
  }
};

/// Bobs and sways on its spot like the other pickups, until the knife is caught.
class FollowerIdle final : public Component {
 public:
  Quat upright;

 private:
  void Update() override {
    const auto follower = object().GetComponent<FollowerKnife>();
    if (follower && !follower->stop) {
      SetEnabled(false);
      return;
    }
    const float now = Time::Now();
    object().SetLocalPosition(kUp * (0.18f * std::sin(now * 3)));
    object().SetLocalRotation(Euler(0, 30 * std::sin(now * 1.6f), 0) * upright);
  }
};

}  // namespace

Object& MakeFollowerLook(Object& spot) {
  Object& look = spot.AddChild("FollowerKnife");
  static const std::map<int, Template> templates = KnifeTemplates();
  for (int id = 0; id < kModels; ++id) {
    Object& slot = look.AddChild("Knife" + std::to_string(id));
    const auto found = templates.find(id);
    if (found != templates.end()) slot.Add<KnifeModelSlot>().knife = found->second;
    slot.SetActive(false);
  }
  // A little above and behind the player's knife, so that they never hide it when it rests.
  look.Add<FollowerKnife>().followAxes = Vec3(0, 0.7f, -1.1f);
  const Handle<Object> player = FindObject("PlayerHOlder", Inactive::Include);
  look.Add<FollowerIdle>().upright = player ? player->rotation() : Quat();
  ParticleSettings glints{.rate = 10,
                          .looping = true,
                          .radius = 1.2f,
                          .speed = {0.3f, 0.8f},
                          .look = ParticleLook::Spark,
                          .size = {0.35f, 0.6f},
                          .colors = {kWhite, Color::Hex(0x9ff6ff)}};
  spot.AddChild("FollowerGlints").Add<ParticleSystem>(glints);
  return look;
}

}  // namespace dorvent::pets
