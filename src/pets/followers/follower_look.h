#pragma once

#include "engine/scene/object.h"

namespace dorvent::pets {

/// A follower knife waiting on its pickup spot: one hidden model of each of the first 23 knives of
/// the shop, of which a level shows one, with a cool glow; it bobs and sways until it is caught,
/// and glints.
Object& MakeFollowerLook(Object& spot);

}  // namespace dorvent::pets
