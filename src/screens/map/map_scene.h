#pragma once

namespace dorvent::screens {

/// The scene between two worlds: the knife hops on to the next one's pylon, and a button leads back
/// to the game. A game scene must have come before it.
void BuildMapScene();

}  // namespace dorvent::screens
