#pragma once

namespace dorvent::bench {

/// Figures of a renderer that draws the scene of the game's look alone, with shadows, taken by
/// hand in the same run; a figure of 0 was not given. Those of the game are compared with them.
struct Bare {
  float frameMs = 0;       ///< Its median frame.
  float firstFrameMs = 0;  ///< From its start to its first frame.
  float memoryMb = 0;      ///< Its largest resident memory.
};

// Each plays the real game, and prints its figures beside their budgets.

/// The real game in a window, from its start to its first frame of the menu; skipped when there
/// is no display.
void MeasureLaunchInWindow(const Bare& bare);
/// The same with the test driver, in this process, which has no window and draws offscreen.
void MeasureLaunch(const Bare& bare);
void MeasureDrawing(const Bare& bare);
void MeasureLoosePieces(const Bare& bare);
/// A thousand pieces that have come to rest.
void MeasurePiecesAtRest();
void MeasureSlicing();
void MeasureLevels();

}  // namespace dorvent::bench
