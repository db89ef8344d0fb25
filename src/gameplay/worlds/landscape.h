#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace dorvent::gameplay {

class Scenery;
struct CourseSite;
struct WorldHolder;

/// A new root object that shows the world's ground, props, sky and weather, with the ground at that
/// height. Nothing of it can be touched. The scene needs a SkyBoxChanger.
Scenery& SpawnLandscape(const WorldHolder& world, float groundLevel, std::uint64_t seed);

/// The landscape around a course, with its landmarks and the ground that kills.
Object& SurroundCourse(const CourseSite& site, std::uint64_t seed);

}  // namespace dorvent::gameplay
