#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/math/color.h"
#include "engine/render/particle_settings.h"

namespace dorvent::pets {

/// What the texts of a full bucket play, on either generation's screen.
inline constexpr std::string_view kCheerState = "Cheer";

/// A stage's moods ("idle", "happy", "sad" on their triggers) and its one-shots "Feed" and
/// "evolve", on the bones "Pose", "Head", "Tail", "ArmL", "ArmR", "WingL" and "WingR".
AnimatorController StageAnimations();
/// The hearts from the mouth when a stage eats, in its own colour.
ParticleSettings EatEffect(Color color);
/// The sparks under a stage when it appears, in its own colour.
ParticleSettings SpawnEffect(Color color);
/// The rays and the glow of an evolution, on "Rays" and "Glow".
AnimatorController EvolvingAnimations();
/// The cheer that pops up and away after a full bucket.
AnimatorController CheerAnimations();

}  // namespace dorvent::pets
