#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

class GiftboxView;

/// Adds the gift box, its icon on the run and its two screens, while either of its A/B flags is
/// on. It needs the reward kit and the collectible spots.
void BuildGiftbox(GameScene& scene);

/// A gift box that fills a square of 520 in `parent`: it shakes, leaves a trail as it moves, and
/// bursts when popped. Other screens that open a gift use it too.
GiftboxView& BuildGiftboxView(Object& parent);

}  // namespace dorvent::liveops
