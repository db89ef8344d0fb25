#pragma once

namespace dorvent::core {

/// Gives the scene being built its player of sound effects and its buttons their click, and starts
/// the music unless it is playing.
void BuildSound();

}  // namespace dorvent::core
