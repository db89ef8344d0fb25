#include "gameplay/finish/tower_shot.h"

#include "engine/render/virtual_camera.h"
#include "engine/scene/find.h"
#include "gameplay/knife/knife_mover.h"

namespace dorvent::gameplay {

void TowerShot::OnStart() {
  knife_ = Find<KnifeMover>();
}

void TowerShot::Update() {
  if (!knife_ || !shot || !line) return;
  const Vec3 along = line->rotation() * kForward;
  const bool past = glm::dot(knife_->object().position() - line->position(), along) > 0;
  if (shot->enabled() != past) shot->SetEnabled(past);
}

}  // namespace dorvent::gameplay
