#pragma once

#include <string_view>

#include "bonus/tap_tap/tap_tap_minigame_controller.h"
#include "engine/animation/animator_controller.h"

namespace dorvent::screens {
class CoinAnimScript;
}

namespace dorvent::bonus {

class TapTapMinigameEnd;

inline constexpr std::string_view kThrowTrigger = "throw";
inline constexpr std::string_view kCatchTrigger = "catch";
inline constexpr std::string_view kSwingTrigger = "swing";
/// The moment in the throw at which the knife leaves the hand.
inline constexpr std::string_view kReleaseEvent = "Release";

/// For the models in characters/, on the object that holds the model's parts.
AnimatorController ThrowerAnimations();
AnimatorController CatcherAnimations();

/// The bar, its marker and the tap button, on a canvas of their own under `end`; inactive.
void BuildTapRace(Object& end, TapTapMinigameEnd& game);
/// Inactive.
TapTapChestScreen BuildChestScreen(TapTapMinigameController& controller, bool madeOver);
/// Coins that fly over every screen to the counter.
screens::CoinAnimScript& BuildCoinFlight();

}  // namespace dorvent::bonus
