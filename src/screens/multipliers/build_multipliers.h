#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

class WinScreen;

/// The ways to multiply a level's reward with a video. A cohort should switch on only one.
void BuildMultipliers(GameScene& scene);

// These two are steps of the win screen.
void BuildFinishVideo(WinScreen& screen);
void BuildFinishMeter(WinScreen& screen);

// These three are built when its steps are over.
void BuildGamifiedBar(WinScreen& screen);
void BuildNeedleMeter(WinScreen& screen);
void BuildDoubleCash(WinScreen& screen);

}  // namespace dorvent::screens
