#include "gameplay/finish/tower_shot.h"

#include <cmath>

#include "engine/render/virtual_camera.h"
#include "engine/scene/find.h"
#include "gameplay/knife/knife_mover.h"

namespace dorvent::gameplay {
namespace {

/// Half the way to the next course above or below: the coin level's finish lies far under the
/// course's, along the same line.
constexpr float kReach = 500;

}  // namespace

void TowerShot::OnStart() {
  knife_ = Find<KnifeMover>();
}

void TowerShot::Update() {
  if (!knife_ || !shot || !line) return;
  const Vec3 along = line->rotation() * kForward;
  const Vec3 offset = knife_->object().position() - line->position();
  const bool past = glm::dot(offset, along) > 0 && std::abs(offset.y) < kReach;
  if (shot->enabled() != past) shot->SetEnabled(past);
}

}  // namespace dorvent::gameplay
