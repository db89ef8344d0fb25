#pragma once

namespace dorvent::bench {

// Each plays the real game, and prints its figures beside their budgets.

void MeasureLaunch();
void MeasureDrawing();
void MeasureLoosePieces();
void MeasureSlicing();
void MeasureLevels();

}  // namespace dorvent::bench
