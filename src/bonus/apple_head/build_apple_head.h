#pragma once

#include "engine/scene/template.h"
#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The apple head, in its two forms: the ending that takes the place of some finishes, and the
/// chunks that some levels carry. Nothing while both are switched off.
void BuildAppleHead(GameScene& scene);

// The templates, in the child order that the ending and the chunk rely on.

/// A sliceable apple, foot at its origin.
Template AppleTemplate();
/// The character, foot at its origin: its model, the face on the head's trigger, the spot for the
/// world badge, the hit effects that a chunk plays, and those that the ending plays.
Template HeadTemplate();

}  // namespace dorvent::bonus
