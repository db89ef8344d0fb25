#pragma once

namespace dorvent::bench {

// Each plays the real game, and prints its figures beside their budgets.

/// The real game in a window, from its start to its first frame of the menu; skipped when there
/// is no display.
void MeasureLaunchInWindow();
/// The same with the test driver, in this process, which has no window and draws offscreen.
void MeasureLaunch();
void MeasureDrawing();
void MeasureLoosePieces();
void MeasureSlicing();
void MeasureLevels();

}  // namespace dorvent::bench
