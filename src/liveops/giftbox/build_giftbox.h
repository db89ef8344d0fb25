#pragma once

#include "engine/math/color.h"
#include "gameplay/game_scene.h"

namespace dorvent::liveops {

class GiftboxView;
class OpenGiftScreen;

/// Adds the gift box, its icon on the run and its two screens, while either of its A/B flags is
/// on. It needs the reward kit and the collectible spots.
void BuildGiftbox(GameScene& scene);

/// A gift box that fills a square of 520 in `parent`: it shakes, leaves a trail as it moves, and
/// bursts when popped. Other screens that open a gift use it too.
GiftboxView& BuildGiftboxView(Object& parent);

/// What every screen that opens a gift box has, on its canvas: the background that fades in,
/// dimmed by `dim` under rays of that colour, and the box, which flies in from `hudIcon`. The
/// screen's picker of cards comes next, and then FinishOpenGiftScreen.
void AddOpenGiftStage(Object& canvas, OpenGiftScreen& screen, Object& hudIcon, float dim,
                      Color rays);
/// The panel that announces a won knife and the blocker, over the picker; leaves it hidden.
void FinishOpenGiftScreen(Object& canvas, OpenGiftScreen& screen);

}  // namespace dorvent::liveops
