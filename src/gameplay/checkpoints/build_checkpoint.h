#pragma once

#include "gameplay/game_scene.h"
#include "gameplay/level/world_holder.h"

namespace dorvent::gameplay {

/// Makes a landing on anything beneath `piece` a checkpoint, with a pole whose flag is then
/// hoisted. The places are local.
void AddCheckpoint(Object& piece, Vec3 restart, Vec3 flag, const TrackColors& colors);

/// An inactive child that bursts into confetti when it is activated.
Object& AddConfetti(Object& parent, Vec3 localPosition);

/// Stores the checkpoints that are reached, and answers deaths and paid extra lives.
void BuildCheckPointRestart(GameScene& scene);

}  // namespace dorvent::gameplay
