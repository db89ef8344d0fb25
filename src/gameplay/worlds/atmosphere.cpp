#include "gameplay/worlds/atmosphere.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "gameplay/level/world_holder.h"
#include "gameplay/worlds/scenery_plan.h"

namespace dorvent::gameplay {
namespace {

/// Half the way to the next course above or below.
constexpr float kHeight = 500;
/// From the camera to the middle of the weather, which thus lies beyond the course and ahead.
const Vec3 kWeatherOffset(-30, 0, 48);

}  // namespace

void Atmosphere::OnCreate() {
  if (const auto& weather = LoadSceneryPlan(world_).weather) {
    weather_ = object().AddChild("Weather").Add<ParticleSystem>(*weather);
    weather_->emitting = false;
  }
}

void Atmosphere::LateUpdate() {
  const Vec3 eye = MainViewpoint().position;
  const bool wasPresent = present_;
  present_ = std::abs(eye.y - object().position().y) < kHeight;
  if (weather_) {
    weather_->emitting = present_;
    weather_->object().SetPosition(eye + kWeatherOffset);
  }
  if (present_ && !wasPresent) Enter();
}

void Atmosphere::Enter() {
  if (const auto changer = core::SkyBoxChanger::Instance()) {
    changer->ForceSkyBox(world_.skyBoxSetting);
  }
  Environment& environment = Shared<Environment>();
  environment.fog.enabled = world_.UseFog;
  environment.lighting = LoadSceneryPlan(world_).lighting;
  // It has been snowing all along.
  if (weather_) weather_->Emit(RoundToInt(weather_->settings.rate * 2));
}

}  // namespace dorvent::gameplay
