/*
 * Builds a switched-off child for every trail design beneath a knife, switches on the one with a
 * given id, and restarts it when the knife jumps. An id without a design leaves all of them off.
 */
#include "shop/trails/trail_view.h"

#include "shop/trails/trail_catalogue.h"

namespace dorvent::shop {
namespace {

// No knife flies further in a frame than this step and this speed together allow.
constexpr float kLongestStep = 1.5f;
constexpr float kGreatestSpeed = 40;

}  // namespace

void TrailView::SetTrailEnabled(int id) {
  for (const TrailModel& model : trailModels) {
    if (model.trail) model.trail->SetActive(model.id == id);
  }
}

void TrailView::LateUpdate() {
  const Vec3 position = object().drawnPosition();
  const float step = glm::distance(std::exchange(lastPosition_, position), position);
  // At 60 frames a second the limit is 1.5 + 40 / 60, about 2.17 units, and a step that reaches it
  // counts as a jump. The speed term allows for longer steps in slow frames.
  if (step < kLongestStep + kGreatestSpeed * Time::Delta()) return;
  for (const TrailModel& model : trailModels) {
    if (model.trail && model.trail->activeSelf()) model.trail->SetActive(false).SetActive(true);
  }
}

TrailView& AddTrails(Object& knife) {
  Object& root = knife.AddChild("Trails");
  auto& view = root.Add<TrailView>();
  for (const auto& [id, design] : Shared<TrailCatalogue>().designs()) {
    Object& trail = root.AddChild(design.name).SetActive(false);
    design.look.Build(trail);
    view.trailModels.push_back({id, trail});
  }
  return view;
}

void EnableTrailUnder(const Object& root, int id) {
  for (const auto& view : root.GetComponentsInChildren<TrailView>(Inactive::Include)) {
    view->SetTrailEnabled(id);
  }
}

}  // namespace dorvent::shop
