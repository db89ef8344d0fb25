#pragma once

#include "engine/scene/template.h"

namespace dorvent::gameplay {

class SlabHandler;

/// From a finish's origin to its end. The world's finish checkpoint lays the track in between.
inline constexpr float kRunUpLength = 16;

/// "EndsHolder", with the end that the switches choose.
Template FinishTemplate();

// Each adds a child to a finish, at the end of the run-up, and returns it.
Object& AddTowerEnd(Object& finish);
Object& AddHorizontalEnd(Object& finish);
Object& AddSpinWheelEnd(Object& finish);

/// Makes a block beneath a finish one that the blade lands in to win the level. It needs a
/// collider.
SlabHandler& MakeFinishSlab(Object& block, int multiplier);
/// A chequered column worth x1 that is taller than any flight, with its front foot at that place.
Object& AddBackstop(Object& end, Vec3 foot);
/// A trigger across the course, just before the end and as tall, that only the knife meets.
Object& AddGate(Object& end, std::string name);

}  // namespace dorvent::gameplay
