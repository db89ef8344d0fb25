#pragma once

#include "engine/scene/template.h"

namespace dorvent::bonus {

/// Where the first apple stands on the character's crown, from its foot.
inline constexpr float kAppleHeadCrown = 4.35f;

// The templates, in the child order that the ending and the chunk rely on.

/// A sliceable apple, foot at its origin.
Template AppleTemplate();
/// The character, foot at its origin: its model, the face on the head's trigger, the spot for the
/// world badge, the hit effects that a chunk plays, and those that the ending plays.
Template HeadTemplate();

}  // namespace dorvent::bonus
