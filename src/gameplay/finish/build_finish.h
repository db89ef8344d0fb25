#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace dorvent::gameplay {

class SlabHandler;
class SpinWheelEndgameKnifeControll;

/// Adds an end to a finish, at the end of the run-up, and returns it; or adds nothing and returns
/// null, which leaves the end to the switches.
using EndBuilder = std::function<Object*(Object& finish)>;

/// From a finish's origin to its end. The world's finish checkpoint lays the track in between.
inline constexpr float kRunUpLength = 16;

/// "EndsHolder", with the end that the switches choose, or else `end`.
Template FinishTemplate(EndBuilder end = {});

// Each adds a child to a finish, at the end of the run-up, and returns it.
Object& AddTowerEnd(Object& finish);
Object& AddHorizontalEnd(Object& finish);
Object& AddSpinWheelEnd(Object& finish);

/// Where the knife is caught, held before a wheel that `addWheel` puts at `kThrowingHub` from the
/// end, and thrown at the player's tap.
inline const Vec3 kThrowingHub(0, 8, 16);
/// From the end of the run-up.
inline const Vec3 kThrowingHoldPoint(0, 3.4f, 4.5f);
SpinWheelEndgameKnifeControll& AddThrowingEnd(Object& finish,
                                              const std::function<Object&(Object& end)>& addWheel);

/// Makes a block beneath a finish one that the blade lands in to win the level. It needs a
/// collider.
SlabHandler& MakeFinishSlab(Object& block, int multiplier);
/// A chequered column worth x1 that is taller than any flight, with its front foot at that place.
Object& AddBackstop(Object& end, Vec3 foot);
/// A trigger across the course, just before the end and as tall, that only the knife meets.
Object& AddGate(Object& end, std::string name);

}  // namespace dorvent::gameplay
